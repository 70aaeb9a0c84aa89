#pragma once

#include "features/scratchpad/ScratchpadStore.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vantrel {

// The note cut into pieces for the editor, so that a view lays out and
// draws only the pieces on screen: a text editor lays out and draws its
// whole text, which takes seconds per keystroke for a note of a few MB
// or a line of a few hundred KB. A piece is whole lines up to
// pieceLength characters; a longer line is cut every lineLength
// characters (at a space or punctuation where there is one near), and
// those pieces join without a line break. Every edit of a piece goes to
// the store at once; a change made elsewhere (a line added from outside, a
// restore) is cut again from the first character that differs.
class NotePieces : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vantrel::ScratchpadStore* store READ store WRITE setStore NOTIFY storeChanged)

public:
    static constexpr qsizetype pieceLength = 16000;
    static constexpr qsizetype lineLength = 4000;

    struct Piece {
        QString text;
        // A line break follows this piece in the note (else the next piece
        // goes on the same line).
        bool breakAfter = false;
        bool operator==(const Piece&) const = default;
    };
    // `text` cut into pieces; joined again they give `text`.
    static QList<Piece> cut(QStringView text);
    static QString join(const QList<Piece>& pieces);

    enum Role { TextRole = Qt::UserRole + 1 };

    explicit NotePieces(QObject* parent = nullptr);

    ScratchpadStore* store() const { return store_; }
    void setStore(ScratchpadStore* store);
    const QList<Piece>& pieces() const { return pieces_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The piece's text as the editor of that piece now holds it. True when
    // the piece grew too long and was cut again: the editor now holds only
    // the first part.
    Q_INVOKABLE bool setPieceText(int row, const QString& text);
    // Replaces [from, to) of the piece with `text`, cutting it again if it
    // grew too long: returns where the inserted text ends in the note.
    Q_INVOKABLE int replace(int row, int from, int to, const QString& text);
    // Backspace at the start of a piece and Delete at its end: the line
    // break or the character on the other side of the join goes. Returns
    // where the cursor goes in the note, or -1 when there is nothing there.
    Q_INVOKABLE int removeBefore(int row);
    Q_INVOKABLE int removeAfter(int row);

    // A position in the note and the same as a row and an offset in it.
    Q_INVOKABLE int notePosition(int row, int offset) const;
    Q_INVOKABLE int rowAt(int position) const { return locate(position).first; }
    Q_INVOKABLE int offsetAt(int position) const { return locate(position).second; }

Q_SIGNALS:
    void storeChanged();

private:
    std::pair<int, int> locate(int position) const;
    qsizetype start(int row) const;
    qsizetype end(int row) const { return start(row) + pieces_[row].text.size(); }
    // Cuts the piece again when an edit made it too long, and tells the view.
    bool settle(int row);
    // Sends the note to the store; the change that comes back is ours.
    void publish();
    void storeTextChanged();

    QPointer<ScratchpadStore> store_;
    QList<Piece> pieces_;
    // The note as the pieces make it up (shared with the store's copy).
    QString note_;
    bool publishing_ = false;
};

} // namespace vantrel
