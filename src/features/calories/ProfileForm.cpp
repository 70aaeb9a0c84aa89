#include "features/calories/ProfileForm.h"

#include "features/calories/CaloriesStore.h"
#include "shared/NumberText.h"
#include "shared/Units.h"

#include <cmath>

namespace vantrel {

namespace {

constexpr double paceChoices[] = {-0.75, -0.5, -0.25, 0, 0.25, 0.5};

bool within(double value, double low, double high)
{
    return value >= low && value <= high;
}

} // namespace

ProfileForm::ProfileForm(QObject* parent) : QObject(parent) {}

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
    existing_ = store_ ? store_->profile() : std::nullopt;
    if (!existing_)
        return;
    const Profile& p = *existing_;
    imperial_ = p.useImperial;
    sex_ = p.sex;
    age_ = QString::number(p.age);
    activity_ = p.activity;
    pace_ = p.paceKgPerWeek;
    setHeight(p.heightCm);
    load(weight_, p.weightKg);
    load(goal_, p.goalKg);
}

// --- fields -------------------------------------------------------------------

void ProfileForm::type(WeightField& field, const QString& text)
{
    field.text = text;
    field.typed = text;
    field.typedImperial = imperial_;
    const auto number = NumberText::parseDecimal(text);
    field.kg = number ? std::optional(imperial_ ? units::poundsToKilograms(*number) : *number) : std::nullopt;
    Q_EMIT changed();
}

void ProfileForm::load(WeightField& field, double kg)
{
    field.kg = kg;
    field.text = QString::asprintf("%.1f", imperial_ ? units::kilogramsToPounds(kg) : kg);
    field.typed = field.text;
    field.typedImperial = imperial_;
}

void ProfileForm::convert(WeightField& field)
{
    if (!field.kg)
        return; // text that is not a number stays as it is
    field.text = field.typedImperial == imperial_
                     ? field.typed
                     : QString::asprintf("%.1f", imperial_ ? units::kilogramsToPounds(*field.kg) : *field.kg);
}

void ProfileForm::setHeight(double cm)
{
    heightCm_ = QString::asprintf("%.0f", cm);
    const auto inches = std::llround(units::centimetresToInches(cm));
    heightFt_ = QString::number(inches / 12);
    heightIn_ = QString::number(inches % 12);
}

void ProfileForm::setImperial(bool on)
{
    if (imperial_ == on)
        return;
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
        const double feet = NumberText::parseDecimal(heightFt_).value_or(0);
        const double inches = NumberText::parseDecimal(heightIn_).value_or(0);
        return units::inchesToCentimetres(feet * 12 + inches);
    }
    return NumberText::parseDecimal(heightCm_).value_or(0);
}

bool ProfileForm::outOfRange() const
{
    const auto age = NumberText::parseWhole(age_);
    if (!age || !weight_.kg || !goal_.kg)
        return false;
    const double lowKg = CaloriesStore::minWeightKg, highKg = CaloriesStore::maxWeightKg;
    return !(within(double(*age), double(Profile::minAge), double(Profile::maxAge))
             && within(heightInCm(), Profile::minHeightCm, Profile::maxHeightCm) && within(*weight_.kg, lowKg, highKg) &&
             within(*goal_.kg, lowKg, highKg));
}

bool ProfileForm::paceMismatch() const
{
    if (!weight_.kg || !goal_.kg)
        return false;
    return (pace_ < 0 && *weight_.kg + 0.01 < *goal_.kg) || (pace_ > 0 && *goal_.kg < *weight_.kg - 0.01);
}

std::optional<ProfileForm::Profile> ProfileForm::preview() const
{
    const auto age = NumberText::parseWhole(age_);
    const double cm = heightInCm();
    if (!age || !weight_.kg || !goal_.kg || !(cm > 0) || outOfRange())
        return std::nullopt;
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
    const double kg = std::abs(p->weightKg - p->goalKg);
    return imperial_ ? QString::asprintf("%.1f lb", units::kilogramsToPounds(kg)) : QString::asprintf("%.1f kg", kg);
}

QString ProfileForm::hint() const
{
    if (outOfRange())
        return QStringLiteral("Check the numbers: age 10–100, height 100–250 cm, weight and goal 20–400 kg.");
    if (paceMismatch())
        return pace_ < 0 ? QStringLiteral("Your goal is above your weight, but the pace is set to lose.")
                         : QStringLiteral("Your goal is below your weight, but the pace is set to gain.");
    const auto p = preview();
    if (!p) {
        // Saving is off; say why rather than leave the button greyed out.
        if (!NumberText::parseWhole(age_))
            return QStringLiteral("Enter your age in whole years.");
        return QStringLiteral("Enter your weight and goal as numbers.");
    }
    if (p->rawBudget() < Profile::budgetFloor)
        return QStringLiteral("Budget is held at 1000 kcal, the minimum. A slower pace would match your numbers better.");
    return {};
}

QVariantList ProfileForm::paceOptions() const
{
    QVariantList list;
    for (const double kg : paceChoices) {
        QString label = QStringLiteral("Maintain");
        if (kg != 0) {
            const double size = std::abs(kg);
            const QString amount = imperial_ ? QString::asprintf("%.1f lb", units::kilogramsToPounds(size))
                                             : QString::asprintf(size == 0.5 ? "%.1f kg" : "%.2f kg", size);
            label = (kg < 0 ? QStringLiteral("Lose ") : QStringLiteral("Gain ")) + amount + QStringLiteral("/wk");
        }
        list.append(QVariantMap{{QStringLiteral("value"), kg}, {QStringLiteral("label"), label}});
    }
    return list;
}

QVariantList ProfileForm::activityOptions()
{
    QVariantList list;
    for (const auto& level : CaloriesStore::activityLevels)
        list.append(QVariantMap{{QStringLiteral("value"), level.multiplier},
                                {QStringLiteral("label"), QString::fromUtf8(level.label)}});
    return list;
}

void ProfileForm::reload()
{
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
    if (!p || !store_)
        return false;
    return store_->saveProfile(*p);
}

} // namespace vantrel
