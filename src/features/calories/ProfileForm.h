#pragma once

#include "features/calories/CalorieRecords.h"
#include "features/calories/CaloriesStore.h"
#include "panel/RowListModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantrel {

// The profile form's fields as typed, what they mean in metric units, the
// live preview, what is wrong with each field that keeps it from being
// saved, and a hint about the numbers as a whole.
// Numbers are read in the user's language ("72,5") or with a "." point.
class ProfileForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vantrel::CaloriesStore* store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(bool existing READ existing NOTIFY changed)
    Q_PROPERTY(bool imperial READ imperial WRITE setImperial NOTIFY changed)
    Q_PROPERTY(QString sex READ sex WRITE setSex NOTIFY changed)
    Q_PROPERTY(QString age READ age WRITE setAge NOTIFY changed)
    Q_PROPERTY(QString heightCm READ heightCm WRITE setHeightCm NOTIFY changed)
    Q_PROPERTY(QString heightFt READ heightFt WRITE setHeightFt NOTIFY changed)
    Q_PROPERTY(QString heightIn READ heightIn WRITE setHeightIn NOTIFY changed)
    Q_PROPERTY(QString weight READ weight WRITE setWeight NOTIFY changed)
    Q_PROPERTY(QString goal READ goal WRITE setGoal NOTIFY changed)
    Q_PROPERTY(double activity READ activity WRITE setActivity NOTIFY changed)
    Q_PROPERTY(double pace READ pace WRITE setPace NOTIFY changed)
    // Derived.
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(int maintenance READ maintenance NOTIFY changed)
    Q_PROPERTY(int budget READ budget NOTIFY changed)
    Q_PROPERTY(QString toGoal READ toGoal NOTIFY changed)
    // Form-wide: a pace that goes the wrong way, a budget held at its floor.
    Q_PROPERTY(QString hint READ hint NOTIFY changed)
    // What is wrong with each field; empty when it is usable.
    Q_PROPERTY(QString ageProblem READ ageProblem NOTIFY changed)
    Q_PROPERTY(QString heightProblem READ heightProblem NOTIFY changed)
    Q_PROPERTY(QString weightProblem READ weightProblem NOTIFY changed)
    Q_PROPERTY(QString goalProblem READ goalProblem NOTIFY changed)
    // The first field in the form's order that has a problem ("age",
    // "height", "weight", "goal"); empty when none has.
    Q_PROPERTY(QString firstProblem READ firstProblem NOTIFY changed)
    // Rows of {value, label} for the menu pickers; the pace's labels in the unit shown.
    Q_PROPERTY(vantrel::RowListModel* paceOptions READ paceOptionsModel CONSTANT)
    Q_PROPERTY(vantrel::RowListModel* activityOptions READ activityOptionsModel CONSTANT)

public:
    using Profile = calories::Profile;
    // One choice of a menu: what it stores and what it says.
    struct Option {
        double value = 0;
        QString label;
        bool operator==(const Option&) const = default;
    };

    explicit ProfileForm(QObject* parent = nullptr);

    CaloriesStore* store() const { return store_; }
    // Loads the store's profile, when it has one.
    void setStore(CaloriesStore* store);
    bool existing() const { return existing_.has_value(); }

    bool imperial() const { return imperial_; }
    // Rewrites the height, weight and goal in the new units.
    void setImperial(bool on);
    QString sex() const { return sex_; }
    void setSex(const QString& sex);
    QString age() const { return age_; }
    void setAge(const QString& text);
    QString heightCm() const { return heightCm_; }
    void setHeightCm(const QString& text);
    QString heightFt() const { return heightFt_; }
    void setHeightFt(const QString& text);
    QString heightIn() const { return heightIn_; }
    void setHeightIn(const QString& text);
    QString weight() const { return weight_.text; }
    void setWeight(const QString& text);
    QString goal() const { return goal_.text; }
    void setGoal(const QString& text);
    double activity() const { return activity_; }
    void setActivity(double multiplier);
    double pace() const { return pace_; }
    void setPace(double kgPerWeek);

    // Centimetres from whichever height fields are shown; 0 when unreadable.
    double heightInCm() const;
    std::optional<double> weightKg() const { return weight_.kg; }
    std::optional<double> goalKg() const { return goal_.kg; }
    QString ageProblem() const;
    QString heightProblem() const;
    QString weightProblem() const;
    QString goalProblem() const;
    QString firstProblem() const;
    // Only while weight and goal are both usable.
    bool paceMismatch() const;
    // The profile that saving would store; none while a field is not usable.
    std::optional<Profile> preview() const;
    bool canSave() const { return preview().has_value(); }
    int maintenance() const;
    int budget() const;
    QString toGoal() const;
    QString hint() const;
    QList<Option> paceOptions() const;
    static QList<Option> activityOptions();
    RowListModel* paceOptionsModel() { return &paceRows_; }
    RowListModel* activityOptionsModel() { return &activityRows_; }

    // Stores the preview; false when there is none.
    Q_INVOKABLE bool save();
    // Starts again from the store's profile, or from the defaults when it
    // has none (after a reset).
    Q_INVOKABLE void reload();

Q_SIGNALS:
    void storeChanged();
    void changed();

private:
    // A weight as typed, with the kilograms it stands for. The kilograms are
    // kept exact across unit switches, and switching back shows the text as
    // it was typed, so nothing drifts by rounding.
    struct WeightField {
        QString text;
        std::optional<double> kg;
        QString typed;              // the text last typed or loaded
        bool typedImperial = false; // the units it was typed in
    };
    template <class T>
    void assign(T& field, const T& value)
    {
        field = value;
        Q_EMIT changed();
    }
    void type(WeightField& field, const QString& text);
    void load(WeightField& field, double kg);
    void convert(WeightField& field);
    void setHeight(double cm);
    // A weight field's problem: the current weight's or the goal's.
    QString weightFieldProblem(const WeightField& field, bool isGoal) const;
    void loadProfile();

    QPointer<CaloriesStore> store_;
    std::optional<Profile> existing_;
    bool imperial_ = false;
    QString sex_ = QStringLiteral("male");
    QString age_ = QStringLiteral("30");
    QString heightCm_ = QStringLiteral("175");
    QString heightFt_ = QStringLiteral("5");
    QString heightIn_ = QStringLiteral("9");
    WeightField weight_{QStringLiteral("75"), 75.0, QStringLiteral("75"), false};
    WeightField goal_{QStringLiteral("70"), 70.0, QStringLiteral("70"), false};
    double activity_ = 1.375;
    double pace_ = -0.5;
    RowList<Option, double> paceRows_;
    RowList<Option, double> activityRows_;
};

} // namespace vantrel
