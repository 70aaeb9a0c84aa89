/*
 * Keeps the note and its split into editor rows in step. cut turns text into pieces and join puts
 * them back. Every edit through replace, removeBefore or removeAfter changes note_ and one piece
 * alike, so note_ equals join(pieces_). After an edit, settle cuts the piece again only once it
 * has passed twice the limits, and publish hands the whole note to the store while publishing_
 * marks the echo as our own. A change coming from the store reaches storeTextChanged, which cuts
 * again only from the piece holding the first differing character.
 */
#include "features/scratchpad/NotePieces.h"

#include "features/scratchpad/ScratchpadStore.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace vantrel {

namespace {

// The grapheme boundary at or before `at`, looked for in a small window so
// that cutting a long text stays linear.
qsizetype boundaryAtOrBefore(QStringView text, qsizetype at, qsizetype floor)
{
    // Only 32 characters either side are examined, so one call costs the same however long the
    // text is.
    constexpr qsizetype context = 32;
    const qsizetype from = std::max(floor, at - context);
    const QStringView window = text.mid(from, std::min(text.size(), at + context) - from);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window.data(), window.size());
    finder.setPosition(at - from);
    if (finder.isAtBoundary())
        return at;
    const qsizetype before = finder.toPreviousBoundary();
    // A boundary at 0 is a grapheme start only when the window begins at floor; otherwise it is
    // just the window's edge.
    if (before > 0 || (before == 0 && from == floor))
        return from + before;
    // A cluster longer than the window: at least keep surrogate pairs whole.
    return at > floor + 1 && text[at].isLowSurrogate() ? at - 1 : at;
}

// Where a line longer than lineLength is cut: after a space or a
// punctuation mark near the limit, else at the limit.
qsizetype cutInLine(QStringView text, qsizetype pos, qsizetype limit)
{
    constexpr qsizetype lookBack = 200;
    // Searches up to 200 characters back from the limit; `i > pos + 1` keeps at least one
    // character in the piece, so the loop in cut always moves on.
    for (qsizetype i = limit; i > limit - lookBack && i > pos + 1; --i) {
        const QChar c = text[i - 1];
        if (c.isSpace() || c.isPunct())
            return boundaryAtOrBefore(text, i, pos + 1);
    }
    return boundaryAtOrBefore(text, limit, pos + 1);
}

bool needsCut(QStringView text)
{
    // The thresholds are twice the limits, so a piece cut at the limits can grow to double size by
    // typing before settle cuts it again.
    if (text.size() > 2 * NotePieces::pieceLength)
        return true;
    qsizetype lineStart = 0;
    while (lineStart <= text.size()) {
        qsizetype lineEnd = text.indexOf(u'\n', lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        if (lineEnd - lineStart > 2 * NotePieces::lineLength)
            return true;
        lineStart = lineEnd + 1;
    }
    return false;
}

qsizetype lineEndFrom(QStringView text, qsizetype pos)
{
    const qsizetype at = text.indexOf(u'\n', pos);
    return at < 0 ? text.size() : at;
}

} // namespace

QList<NotePieces::Piece> NotePieces::cut(QStringView text)
{
    QList<Piece> pieces;
    const qsizetype n = text.size();
    qsizetype pos = 0;
    while (true) {
        const qsizetype lineEnd = lineEndFrom(text, pos);
        // One line over lineLength: its pieces have no breakAfter, and pos stays on the same line
        // for the next round.
        if (lineEnd - pos > lineLength) {
            const qsizetype at = cutInLine(text, pos, pos + lineLength);
            pieces.append({text.mid(pos, at - pos).toString(), false});
            pos = at;
            continue;
        }
        // Whole lines while they fit.
        qsizetype end = lineEnd;
        // Adds following lines, breaks included, while no line exceeds lineLength and the piece
        // stays within pieceLength.
        while (end < n) {
            const qsizetype next = lineEndFrom(text, end + 1);
            if (next - (end + 1) > lineLength || next - pos > pieceLength)
                break;
            end = next;
        }
        // The rest fits and closes the list without a break, so the list is never empty; an empty
        // text gives one empty piece.
        if (end >= n) {
            pieces.append({text.mid(pos).toString(), false});
            break;
        }
        // The line break at end is in neither piece; breakAfter stands for it.
        pieces.append({text.mid(pos, end - pos).toString(), true});
        pos = end + 1;
        // That break was the text's last character: an empty piece follows so join restores it and
        // the empty last line gets a row.
        if (pos == n) {
            pieces.append(Piece{});
            break;
        }
    }
    return pieces;
}

QString NotePieces::join(const QList<Piece>& pieces)
{
    QString text;
    for (const Piece& piece : pieces) {
        text += piece.text;
        if (piece.breakAfter)
            text += u'\n';
    }
    return text;
}

// One empty piece, as cut gives for an empty text, so the view has a row before a store is set.
NotePieces::NotePieces(QObject* parent) : QAbstractListModel(parent), pieces_{Piece{}} {}

void NotePieces::setStore(ScratchpadStore* store)
{
    if (store_ == store)
        return;
    if (store_)
        disconnect(store_, nullptr, this, nullptr);
    store_ = store;
    beginResetModel();
    note_ = store_ ? store_->text() : QString();
    pieces_ = cut(note_);
    endResetModel();
    if (store_)
        connect(store_, &ScratchpadStore::textChanged, this, &NotePieces::storeTextChanged);
    Q_EMIT storeChanged();
}

int NotePieces::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(pieces_.size());
}

QVariant NotePieces::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != TextRole)
        return {};
    return pieces_[index.row()].text;
}

QHash<int, QByteArray> NotePieces::roleNames() const
{
    return {{TextRole, "pieceText"}};
}

qsizetype NotePieces::start(int row) const
{
    qsizetype at = 0;
    for (int i = 0; i < row; ++i)
        at += pieces_[i].text.size() + (pieces_[i].breakAfter ? 1 : 0);
    return at;
}

int NotePieces::notePosition(int row, int offset) const
{
    if (row < 0 || row >= pieces_.size())
        return -1;
    return int(start(row) + std::clamp<qsizetype>(offset, 0, pieces_[row].text.size()));
}

std::pair<int, int> NotePieces::locate(int position) const
{
    qsizetype at = 0;
    for (int row = 0; row < pieces_.size(); ++row) {
        const qsizetype length = pieces_[row].text.size();
        // A position at a join without a break goes to the earlier row; anything past the end
        // lands on the last row, clamped. For pieces "ab" (break) and "cd", 2 gives (0, 2) and 3
        // gives (1, 0).
        if (position <= at + length || row == pieces_.size() - 1)
            return {row, int(std::clamp<qsizetype>(position - at, 0, length))};
        at += length + (pieces_[row].breakAfter ? 1 : 0);
    }
    return {0, 0};
}

bool NotePieces::setPieceText(int row, const QString& text)
{
    if (row < 0 || row >= pieces_.size() || pieces_[row].text == text)
        return false;
    const qsizetype count = pieces_.size();
    replace(row, 0, int(pieces_[row].text.size()), text);
    // Only settle changes the count, by adding rows when it cuts the piece again.
    return pieces_.size() != count;
}

int NotePieces::replace(int row, int from, int to, const QString& text)
{
    if (row < 0 || row >= pieces_.size())
        return -1;
    Piece& piece = pieces_[row];
    from = int(std::clamp<qsizetype>(from, 0, piece.text.size()));
    to = int(std::clamp<qsizetype>(to, from, piece.text.size()));
    const qsizetype at = start(row);
    // note_ and the piece get the same edit at the same place, keeping note_ equal to
    // join(pieces_).
    note_.replace(at + from, to - from, text);
    piece.text.replace(from, to - from, text);
    settle(row);
    publish();
    // at, the piece's start, does not change in settle, so this is the cursor after the inserted
    // text.
    return int(at + from + text.size());
}

int NotePieces::removeBefore(int row)
{
    if (row <= 0 || row >= pieces_.size())
        return -1;
    Piece& previous = pieces_[row - 1];
    if (previous.breakAfter) {
        // The line break between the two goes: one piece again.
        const qsizetype at = end(row - 1);
        // at is the break's index in the note, where the cursor ends up.
        note_.remove(at, 1);
        previous.text += pieces_[row].text;
        previous.breakAfter = pieces_[row].breakAfter;
        beginRemoveRows({}, row, row);
        pieces_.removeAt(row);
        endRemoveRows();
        // The merged piece may now be past the limits and be cut again.
        settle(row - 1);
        publish();
        return int(at);
    }
    if (previous.text.isEmpty())
        return -1;
    // The start of the last grapheme, so a character of several code units goes at once; for "ab"
    // this is 1 and only "b" goes.
    const qsizetype last = boundaryAtOrBefore(previous.text, previous.text.size() - 1, 0);
    const qsizetype at = start(row - 1) + last;
    replace(row - 1, int(last), int(previous.text.size()), QString());
    return int(at);
}

int NotePieces::removeAfter(int row)
{
    if (row < 0 || row + 1 >= pieces_.size())
        return -1;
    // A break after this piece is removed as Backspace at the start of the next would remove it.
    if (pieces_[row].breakAfter)
        return removeBefore(row + 1);
    const QString& next = pieces_[row + 1].text;
    if (next.isEmpty())
        return -1;
    const qsizetype at = end(row);
    // The first whole character of the next piece.
    qsizetype after = 1;
    // Only the first 64 code units are searched for the end of the first grapheme; after stays 1
    // if none is found.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, next.data(), std::min<qsizetype>(next.size(), 64));
    if (const qsizetype b = finder.toNextBoundary(); b > 0)
        after = b;
    replace(row + 1, 0, int(after), QString());
    return int(at);
}

bool NotePieces::settle(int row)
{
    Piece& piece = pieces_[row];
    const bool cutAgain = needsCut(piece.text);
    if (cutAgain) {
        QList<Piece> fresh = cut(piece.text);
        // The piece's own break moves to its last part.
        fresh.last().breakAfter = piece.breakAfter;
        // The first part takes over the row in place, covered by the dataChanged below; the others
        // become new rows.
        pieces_.replace(row, fresh.takeFirst());
        if (!fresh.isEmpty()) {
            beginInsertRows({}, row + 1, row + int(fresh.size()));
            for (qsizetype i = 0; i < fresh.size(); ++i)
                pieces_.insert(row + 1 + i, fresh[i]);
            endInsertRows();
        }
    }
    // Also when the editor already shows this text, so that what the view
    // holds for the row never lags behind.
    Q_EMIT dataChanged(index(row), index(row), {TextRole});
    return cutAgain;
}

void NotePieces::publish()
{
    if (!store_)
        return;
    // setText may emit textChanged before it returns; the flag makes storeTextChanged ignore that.
    publishing_ = true;
    store_->setText(note_);
    publishing_ = false;
}

void NotePieces::storeTextChanged()
{
    if (publishing_ || !store_ || store_->text() == note_)
        return;
    const QString text = store_->text();
    // Index of the first differing character; the shorter length when one note starts with the
    // other.
    const qsizetype differs =
        std::mismatch(note_.cbegin(), note_.cend(), text.cbegin(), text.cend()).first - note_.cbegin();
    // The piece holding the first difference, and all after it, are cut again.
    int row = 0;
    qsizetype at = 0;
    // Finds the row whose span, break included, holds that index, with at its start: with pieces
    // of 10 (break) and 5, a difference at 10 stays on row 0, one at 11 goes to row 1.
    while (row + 1 < pieces_.size()) {
        const qsizetype next = at + pieces_[row].text.size() + (pieces_[row].breakAfter ? 1 : 0);
        if (next > differs)
            break;
        at = next;
        ++row;
    }
    note_ = text;
    // Earlier rows stay as they are; only the tail is cut afresh.
    QList<Piece> fresh = cut(QStringView(text).mid(at));
    const int oldCount = int(pieces_.size()) - row;
    const int newCount = int(fresh.size());
    for (int i = 0; i < std::min(oldCount, newCount); ++i) {
        // Rows that come out the same are left alone, so their editors are not disturbed.
        if (pieces_[row + i] != fresh[i]) {
            pieces_[row + i] = fresh[i];
            Q_EMIT dataChanged(index(row + i), index(row + i), {TextRole});
        }
    }
    if (newCount > oldCount) {
        beginInsertRows({}, row + oldCount, row + newCount - 1);
        for (int i = oldCount; i < newCount; ++i)
            pieces_.append(fresh[i]);
        endInsertRows();
    } else if (newCount < oldCount) {
        beginRemoveRows({}, row + newCount, row + oldCount - 1);
        pieces_.remove(row + newCount, oldCount - newCount);
        endRemoveRows();
    }
}

} // namespace vantrel
