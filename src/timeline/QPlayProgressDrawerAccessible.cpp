/*
 * Presents the timeline widget to assistive technology as a slider. Qt obtains the object through
 * create() and reaches the value methods through interface_cast(). No play time is stored here:
 * reads go to the widget on each call, and a new value is handed to its private part. Wherever the
 * widget is needed, drawer() looks it up again, and a null result gives an empty answer or no
 * action.
 */
#include "QPlayProgressDrawerAccessible_p.h"

#include "QPlayProgressDrawer_p.h"

#include "TimelineMath_p.h"

#include <QPushButton>
#include <QTime>

#include <cmath>

namespace KWC {

namespace {

// Both ends of the slider range are inclusive, so the maximum is one less than the day length.
constexpr int kLastSecond = TimelineMath::kDaySeconds - 1;

} // namespace

QPlayProgressDrawerAccessible::QPlayProgressDrawerAccessible(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Slider)
{
}

QAccessibleInterface* QPlayProgressDrawerAccessible::create(const QString& className, QObject* object)
{
    // Qt tries the class names from the most derived upwards, so a subclass is still served when
    // its base name comes round.
    if (className != QLatin1String(QPlayProgressDrawer::staticMetaObject.className()))
        return nullptr;
    auto* pDrawer = qobject_cast<QPlayProgressDrawer*>(object);
    return pDrawer ? new QPlayProgressDrawerAccessible(pDrawer) : nullptr;
}

QVariant QPlayProgressDrawerAccessible::valueOf(unsigned int playTime)
{
    // An invalid QVariant keeps "no play time yet" apart from 0, which is midnight.
    if (playTime == TimelineMath::kNoTime)
        return QVariant();
    return QVariant(TimelineMath::reduceToDay(playTime));
}

// Qt 5 keeps handing out the interface while the widget is taken down: by
// ~QDialog the object is a drawing widget no more, and nothing of it may be
// read as one.
bool QPlayProgressDrawerAccessible::isValid() const
{
    return QAccessibleWidget::isValid() && drawer();
}

void* QPlayProgressDrawerAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast must come before the conversion to void*: with two bases, the value interface lies
    // at a different address from this object.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString QPlayProgressDrawerAccessible::text(QAccessible::Text type) const
{
    QPlayProgressDrawer* pDrawer = drawer();
    if (!pDrawer)
        return QString();
    switch (type) {
    case QAccessible::Name: {
        // A name the host gave wins, as for any widget.
        if (!pDrawer->accessibleName().isEmpty())
            return pDrawer->accessibleName();
        const QPushButton* pChannel = pDrawer->GetChannelInfoBtn();
        // isHidden() reads the button's own state, so the text still serves as the name while the
        // parent window is not shown.
        if (pChannel && !pChannel->isHidden() && !pChannel->text().isEmpty())
            return pChannel->text();
        return QPlayProgressDrawer::tr("Timeline");
    }
    case QAccessible::Description:
        if (!pDrawer->accessibleDescription().isEmpty())
            return pDrawer->accessibleDescription();
        return pDrawer->d->DescriptionText();
    case QAccessible::Value: {
        const QVariant value = currentValue();
        if (!value.isValid())
            return QString();
        return TimelineMath::clockText(value.toInt());
    }
    default:
        return QAccessibleWidget::text(type);
    }
}

QVariant QPlayProgressDrawerAccessible::currentValue() const
{
    QPlayProgressDrawer* pDrawer = drawer();
    return pDrawer ? valueOf(pDrawer->GetCurPlayTime()) : QVariant();
}

void QPlayProgressDrawerAccessible::setCurrentValue(const QVariant& value)
{
    QPlayProgressDrawer* pDrawer = drawer();
    if (!pDrawer || !pDrawer->GetOwner())
        return;
    unsigned int nTime = 0;
    // A value that cannot be converted leaves the play time as it was.
    if (!TimelineMath::secondOfDayFromValue(value, nTime))
        return;
    pDrawer->d->SeekByKey(nTime, SeekReason::Accessibility);
}

QVariant QPlayProgressDrawerAccessible::maximumValue() const
{
    return QVariant(kLastSecond);
}

QVariant QPlayProgressDrawerAccessible::minimumValue() const
{
    return QVariant(0);
}

QVariant QPlayProgressDrawerAccessible::minimumStepSize() const
{
    QPlayProgressDrawer* pDrawer = drawer();
    return pDrawer ? QVariant(pDrawer->d->GetKeyStep()) : QVariant();
}

QPlayProgressDrawer* QPlayProgressDrawerAccessible::drawer() const
{
    return qobject_cast<QPlayProgressDrawer*>(object());
}

} // namespace KWC
