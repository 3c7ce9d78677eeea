#include "QPlayProgressDrawerAccessible_p.h"

#include <timeline/QPlayProgressDrawer.h>

#include "TimelineMath_p.h"

#include <QPushButton>
#include <QTime>

namespace KWC {

namespace {

constexpr int kLastSecond = TimelineMath::kDaySeconds - 1;

} // namespace

QPlayProgressDrawerAccessible::QPlayProgressDrawerAccessible(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Slider)
{
}

QAccessibleInterface* QPlayProgressDrawerAccessible::create(const QString& className, QObject* object)
{
    if (className != QLatin1String(QPlayProgressDrawer::staticMetaObject.className()))
        return nullptr;
    auto* pDrawer = qobject_cast<QPlayProgressDrawer*>(object);
    return pDrawer ? new QPlayProgressDrawerAccessible(pDrawer) : nullptr;
}

QVariant QPlayProgressDrawerAccessible::valueOf(unsigned int playTime)
{
    if (playTime == TimelineMath::kNoTime)
        return QVariant();
    return QVariant(TimelineMath::reduceToDay(playTime));
}

void* QPlayProgressDrawerAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString QPlayProgressDrawerAccessible::text(QAccessible::Text type) const
{
    QPlayProgressDrawer* pDrawer = drawer();
    switch (type) {
    case QAccessible::Name: {
        // A name the host gave wins, as for any widget.
        if (!pDrawer->accessibleName().isEmpty())
            return pDrawer->accessibleName();
        const QPushButton* pChannel = pDrawer->GetChannelInfoBtn();
        if (pChannel && !pChannel->isHidden() && !pChannel->text().isEmpty())
            return pChannel->text();
        return QPlayProgressDrawer::tr("Timeline");
    }
    case QAccessible::Value: {
        const QVariant value = currentValue();
        if (!value.isValid())
            return QString();
        return QTime(0, 0).addSecs(value.toInt()).toString(QStringLiteral("HH:mm:ss"));
    }
    default:
        return QAccessibleWidget::text(type);
    }
}

QVariant QPlayProgressDrawerAccessible::currentValue() const
{
    return valueOf(drawer()->GetCurPlayTime());
}

void QPlayProgressDrawerAccessible::setCurrentValue(const QVariant& value)
{
    QPlayProgressDrawer* pDrawer = drawer();
    bool bOk = false;
    const qint64 nValue = value.toLongLong(&bOk);
    if (!bOk || !pDrawer->GetOwner())
        return;
    pDrawer->SeekByKey(unsigned(qBound(qint64(0), nValue, qint64(kLastSecond))), SeekReason::Accessibility);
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
    return QVariant(drawer()->GetKeyStep());
}

QPlayProgressDrawer* QPlayProgressDrawerAccessible::drawer() const
{
    return static_cast<QPlayProgressDrawer*>(widget());
}

} // namespace KWC
