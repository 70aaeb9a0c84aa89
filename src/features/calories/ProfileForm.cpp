/*
 * Holds the text of the calorie profile form, switches it between metric and imperial, checks each
 * field and turns valid input into a Profile. setStore and reload fill the fields from the store's
 * profile. Each setter changes the text and emits changed. The problem texts, maintenance, budget,
 * toGoal and hint all rebuild a preview from the current text, and save hands that same preview to
 * CaloriesStore::saveProfile. Weight fields remember the text as typed and the unit it was typed
 * in, so switching units back and forth gives the person's own text again.
 */
#include "features/calories/ProfileForm.h"

#include "features/calories/CaloriesStore.h"
#include "shared/NumberText.h"
#include "shared/Units.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace vantrel {

namespace {

// Paces in kg per week: negative loses, zero maintains, positive gains. This order is the order of
// the options.
constexpr double paceChoices[] = {-0.75, -0.5, -0.25, 0, 0.25, 0.5};

bool within(double value, double low, double high)
{
    return value >= low && value <= high;
}

// A number with one decimal in the person's language ("72,5" in German).
QString oneDecimal(double value)
{
    return QLocale().toString(value, 'f', 1);
}

// Both option lists key their rows by the option's number: kg per week for pace, the multiplier
// for activity.
RowList<ProfileForm::Option, double>::Key optionKey()
{
    return [](const ProfileForm::Option& o) { return o.value; };
}

QList<RowList<ProfileForm::Option, double>::Role> optionRoles()
{
    return {{"value", [](const ProfileForm::Option& o) { return QVariant(o.value); }},
            {"label", [](const ProfileForm::Option& o) { return QVariant(o.label); }}};
}

} // namespace

// Activity labels do not depend on the unit, so they are set once. The pace list is rebuilt on
// every changed signal, not only on a unit switch.
ProfileForm::ProfileForm(QObject* parent)
    : QObject(parent), paceRows_(optionKey(), optionRoles()), activityRows_(optionKey(), optionRoles())
{
    paceRows_.setRows(paceOptions());
    activityRows_.setRows(activityOptions());
    // The pace's labels follow the unit.
    connect(this, &ProfileForm::changed, this, [this] { paceRows_.setRows(paceOptions()); });
}

// Setting the same store again does nothing. Otherwise the fields are refilled from the new
// store's profile.
void ProfileForm::setStore(CaloriesStore* store)
{
    if (store_ == store)
        return;
    store_ = store;
    loadProfile();
    Q_EMIT storeChanged();
    Q_EMIT changed();
}

void ProfileForm::loadProfile()
{
    // With no store or no profile, existing_ is cleared and the fields keep their current values.
    // preview then takes startedAt from the store's clock.
    existing_ = store_ ? store_->profile() : std::nullopt;
    if (!existing_)
        return;
    const Profile& p = *existing_;
    imperial_ = p.useImperial;
    sex_ = p.sex;
    age_ = QString::number(p.age);
    activity_ = p.activity;
    pace_ = p.paceKgPerWeek;
    // Fills both the centimetre text and the feet and inches text, so either unit shows the saved
    // height.
    setHeight(p.heightCm);
    load(weight_, p.weightKg);
    load(goal_, p.goalKg);
}

// --- fields -------------------------------------------------------------------

void ProfileForm::type(WeightField& field, const QString& text)
{
    // text is what is shown, while typed and typedImperial record the person's own entry and its
    // unit. kg is the parsed value, converted from pounds when imperial. Text that cannot be read
    // leaves kg empty, which weightFieldProblem reports.
    field.text = text;
    field.typed = text;
    field.typedImperial = imperial_;
    const auto number = NumberText::parseDecimal(text);
    field.kg = number ? std::optional(imperial_ ? units::poundsToKilograms(*number) : *number) : std::nullopt;
    Q_EMIT changed();
}

// A loaded weight counts as typed in the current unit, with one decimal.
void ProfileForm::load(WeightField& field, double kg)
{
    field.kg = kg;
    field.text = oneDecimal(imperial_ ? units::kilogramsToPounds(kg) : kg);
    field.typed = field.text;
    field.typedImperial = imperial_;
}

void ProfileForm::convert(WeightField& field)
{
    if (!field.kg)
        return; // text that is not a number stays as it is
    // Example: typing "72.3" in kg and switching to lb shows "159.4". Switching back shows "72.3"
    // again instead of a value re-rounded from kg.
    field.text = field.typedImperial == imperial_
                     ? field.typed
                     : oneDecimal(imperial_ ? units::kilogramsToPounds(*field.kg) : *field.kg);
}

void ProfileForm::setHeight(double cm)
{
    heightCm_ = QLocale().toString(cm, 'f', 0);
    // Rounds to whole inches before splitting. Example: 175 cm is about 68.9 in, which rounds to
    // 69, giving "5" ft and "9" in.
    const auto inches = std::llround(units::centimetresToInches(cm));
    heightFt_ = QString::number(inches / 12);
    heightIn_ = QString::number(inches % 12);
}

void ProfileForm::setImperial(bool on)
{
    if (imperial_ == on)
        return;
    // The height must be read while the old unit is still set, because afterwards heightInCm would
    // parse the other unit's fields. A result of 0 means the height was unreadable, and then the
    // typed text is left as it is.
    const double cm = heightInCm();
    imperial_ = on;
    if (cm > 0)
        setHeight(cm);
    convert(weight_);
    convert(goal_);
    Q_EMIT changed();
}

void ProfileForm::setSex(const QString& sex)
{
    assign(sex_, sex);
}

void ProfileForm::setAge(const QString& text)
{
    assign(age_, text);
}

void ProfileForm::setHeightCm(const QString& text)
{
    assign(heightCm_, text);
}

void ProfileForm::setHeightFt(const QString& text)
{
    assign(heightFt_, text);
}

void ProfileForm::setHeightIn(const QString& text)
{
    assign(heightIn_, text);
}

void ProfileForm::setWeight(const QString& text)
{
    // Skipping unchanged text keeps a write-back of the shown, converted text from replacing the
    // remembered typed text and unit.
    if (text != weight_.text)
        type(weight_, text);
}

void ProfileForm::setGoal(const QString& text)
{
    if (text != goal_.text)
        type(goal_, text);
}

void ProfileForm::setActivity(double multiplier)
{
    assign(activity_, multiplier);
}

void ProfileForm::setPace(double kgPerWeek)
{
    assign(pace_, kgPerWeek);
}

// --- derived ------------------------------------------------------------------

double ProfileForm::heightInCm() const
{
    if (imperial_) {
        // Feet may have decimals. Empty inches count as 0. If either part is unreadable the result
        // is 0. Example: 5 ft 9 in is 69 in, about 175.3 cm.
        const auto feet = NumberText::parseDecimal(heightFt_);
        // No inches is a whole number of feet.
        const auto inches =
            heightIn_.trimmed().isEmpty() ? std::optional<double>(0) : NumberText::parseDecimal(heightIn_);
        return feet && inches ? units::inchesToCentimetres(*feet * 12 + *inches) : 0;
    }
    return NumberText::parseDecimal(heightCm_).value_or(0);
}

QString ProfileForm::ageProblem() const
{
    const auto age = NumberText::parseWhole(age_);
    if (!age)
        return tr("Enter your age in whole years.");
    if (!within(double(*age), double(Profile::minAge), double(Profile::maxAge)))
        //: %1 and %2 are ages in years
        return tr("Age must be from %1 to %2.").arg(Profile::minAge).arg(Profile::maxAge);
    return {};
}

QString ProfileForm::heightProblem() const
{
    // Readability is checked apart from the range so that each case gets its own message.
    const bool readable = imperial_ ? NumberText::parseDecimal(heightFt_) &&
                                          (heightIn_.trimmed().isEmpty() || NumberText::parseDecimal(heightIn_))
                                    : NumberText::parseDecimal(heightCm_).has_value();
    if (!readable)
        return imperial_ ? tr("Enter your height in feet and inches.") : tr("Enter your height in centimetres.");
    if (within(heightInCm(), Profile::minHeightCm, Profile::maxHeightCm))
        return {};
    if (!imperial_)
        //: %1 and %2 are heights in centimetres
        return tr("Height must be from %1 to %2 cm.").arg(Profile::minHeightCm).arg(Profile::maxHeightCm);
    // The whole inches that lie inside the range.
    const auto low = qint64(std::ceil(units::centimetresToInches(Profile::minHeightCm)));
    const auto high = qint64(std::floor(units::centimetresToInches(Profile::maxHeightCm)));
    //: Feet (ft) and inches (in): from 3 ft 4 in to 8 ft 2 in
    return tr("Height must be from %1 ft %2 in to %3 ft %4 in.")
        .arg(low / 12)
        .arg(low % 12)
        .arg(high / 12)
        .arg(high % 12);
}

QString ProfileForm::weightFieldProblem(const WeightField& field, bool isGoal) const
{
    if (!field.kg)
        return isGoal ? tr("Enter your goal as a number.") : tr("Enter your weight as a number.");
    // The same kilogram limits as CaloriesStore uses for weigh-ins apply to both weight and goal.
    const double low = CaloriesStore::minWeightKg, high = CaloriesStore::maxWeightKg;
    if (within(*field.kg, low, high))
        return {};
    if (imperial_) {
        // Pound bounds are shown with one decimal, while kilogram bounds use the locale's default
        // formatting.
        const QString lowLb = oneDecimal(units::kilogramsToPounds(low)), highLb = oneDecimal(units::kilogramsToPounds(high));
        //: %1 and %2 are weights in pounds
        return isGoal ? tr("Goal must be from %1 to %2 lb.").arg(lowLb, highLb)
                      //: %1 and %2 are weights in pounds
                      : tr("Weight must be from %1 to %2 lb.").arg(lowLb, highLb);
    }
    const QString lowKg = QLocale().toString(low), highKg = QLocale().toString(high);
    //: %1 and %2 are weights in kilograms
    return isGoal ? tr("Goal must be from %1 to %2 kg.").arg(lowKg, highKg)
                  //: %1 and %2 are weights in kilograms
                  : tr("Weight must be from %1 to %2 kg.").arg(lowKg, highKg);
}

QString ProfileForm::weightProblem() const
{
    return weightFieldProblem(weight_, false);
}

QString ProfileForm::goalProblem() const
{
    return weightFieldProblem(goal_, true);
}

QString ProfileForm::firstProblem() const
{
    // Checks fields in screen order and returns the key of the first invalid one. An empty result
    // is what preview needs before it builds a profile.
    if (!ageProblem().isEmpty())
        return QStringLiteral("age");
    if (!heightProblem().isEmpty())
        return QStringLiteral("height");
    if (!weightProblem().isEmpty())
        return QStringLiteral("weight");
    if (!goalProblem().isEmpty())
        return QStringLiteral("goal");
    return {};
}

bool ProfileForm::paceMismatch() const
{
    // Compares only when both weights are valid, since the line below dereferences both kg values.
    // The 0.01 kg margin keeps an equal goal and weight from counting as a mismatch. Example: pace
    // −0.5, weight 80, goal 80.005 gives 80.01 < 80.005, which is false, so there is no mismatch.
    if (!weightProblem().isEmpty() || !goalProblem().isEmpty())
        return false;
    return (pace_ < 0 && *weight_.kg + 0.01 < *goal_.kg) || (pace_ > 0 && *goal_.kg < *weight_.kg - 0.01);
}

std::optional<ProfileForm::Profile> ProfileForm::preview() const
{
    if (!firstProblem().isEmpty())
        return std::nullopt;
    // The dereferences of age and the kg values below hold because firstProblem found every field
    // valid.
    const auto age = NumberText::parseWhole(age_);
    const double cm = heightInCm();
    Profile p;
    p.sex = sex_;
    p.age = *age;
    p.heightCm = cm;
    p.weightKg = *weight_.kg;
    p.goalKg = *goal_.kg;
    p.activity = activity_;
    p.paceKgPerWeek = pace_;
    p.useImperial = imperial_;
    // Editing never moves the start of tracking.
    p.startedAt = existing_ ? existing_->startedAt : store_ ? store_->now() : QDateTime();
    return p;
}

int ProfileForm::maintenance() const
{
    const auto p = preview();
    // 0 stands for "no valid profile yet".
    return p ? int(p->maintenance()) : 0;
}

int ProfileForm::budget() const
{
    const auto p = preview();
    return p ? int(p->budget()) : 0;
}

QString ProfileForm::toGoal() const
{
    const auto p = preview();
    if (!p)
        return {};
    // The distance to the goal is shown without a direction.
    const double kg = std::abs(p->weightKg - p->goalKg);
    //: A weight in pounds: "10.0 lb"
    return imperial_ ? tr("%1 lb").arg(oneDecimal(units::kilogramsToPounds(kg)))
                     //: A weight in kilograms: "5.0 kg", "0.25 kg"
                     : tr("%1 kg").arg(oneDecimal(kg));
}

QString ProfileForm::hint() const
{
    // A field's own problem is said at the field.
    if (paceMismatch())
        return pace_ < 0 ? tr("Your goal is above your weight, but the pace is set to lose.")
                         : tr("Your goal is below your weight, but the pace is set to gain.");
    const auto p = preview();
    if (!p)
        return {};
    // Shown only when the pace agrees with the goal and the uncapped budget falls below the floor
    // that budget() holds to.
    if (p->rawBudget() < Profile::budgetFloor)
        //: %1 is the lowest daily budget, 1000
        return tr("Budget is held at %1 kcal, the minimum. A slower pace would match your numbers better.")
            .arg(Profile::budgetFloor);
    return {};
}

QList<ProfileForm::Option> ProfileForm::paceOptions() const
{
    QList<Option> list;
    for (const double kg : paceChoices) {
        //: Pace in the calorie profile: keep the weight as it is
        QString label = tr("Maintain");
        // Kilogram amounts use two decimals except 0.5 ("0.25 kg", "0.5 kg", "0.75 kg"). Pound
        // amounts always use one decimal, e.g. 0.25 kg becomes "0.6 lb".
        if (kg != 0) {
            const double size = std::abs(kg);
            const QLocale locale;
            const QString amount = imperial_
                                       //: A weight in pounds: "10.0 lb"
                                       ? tr("%1 lb").arg(locale.toString(units::kilogramsToPounds(size), 'f', 1))
                                       //: A weight in kilograms: "5.0 kg", "0.25 kg"
                                       : tr("%1 kg").arg(locale.toString(size, 'f', size == 0.5 ? 1 : 2));
            //: Pace in the calorie profile; %1 is a weight such as "0.5 kg", "/wk" short for "a week"
            label = kg < 0 ? tr("Lose %1/wk").arg(amount)
                           //: Pace in the calorie profile; %1 is a weight such as "0.5 kg", "/wk" short for "a week"
                           : tr("Gain %1/wk").arg(amount);
        }
        list.append({kg, label});
    }
    return list;
}

QList<ProfileForm::Option> ProfileForm::activityOptions()
{
    QList<Option> list;
    // The labels are stored untranslated in CaloriesStore, so they are translated here in that
    // same context.
    for (const auto& level : CaloriesStore::activityLevels)
        list.append({level.multiplier, QCoreApplication::translate("CaloriesStore", level.label)});
    return list;
}

void ProfileForm::reload()
{
    // A freshly built form supplies the starting values, so a reload matches a new form.
    // loadProfile then overwrites them from the store's profile when there is one.
    const ProfileForm defaults;
    imperial_ = defaults.imperial_;
    sex_ = defaults.sex_;
    age_ = defaults.age_;
    heightCm_ = defaults.heightCm_;
    heightFt_ = defaults.heightFt_;
    heightIn_ = defaults.heightIn_;
    weight_ = defaults.weight_;
    goal_ = defaults.goal_;
    activity_ = defaults.activity_;
    pace_ = defaults.pace_;
    loadProfile();
    Q_EMIT changed();
}

bool ProfileForm::save()
{
    const auto p = preview();
    // Returns false without a valid preview or a store. Otherwise it returns the store's own
    // result.
    if (!p || !store_)
        return false;
    return store_->saveProfile(*p);
}

} // namespace vantrel
