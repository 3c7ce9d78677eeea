// A Designer form skins the controls through their properties alone: uic
// turns each property into its setter, so every one must have a setter of
// Qt's name and take effect in any order.
#include <KwcTest.h>
#include <Pixels.h>
#include <SkinImages.h>

#include "ui_skinform.h"

#include <QDir>
#include <QEnterEvent>

namespace {

const QColor kNormal(40, 160, 40);
const QColor kHover(40, 40, 160);
const QColor kUnchecked(10, 200, 200);
const QColor kFormHover(250, 130, 10);
const QColor kGroove(0, 0, 200);
const QColor kHandle(200, 0, 0);
const QColor kFace(40, 40, 40);
const QColor kArrow(200, 200, 0);

} // namespace

class tst_SkinForm : public QObject
{
    Q_OBJECT

private slots:
    void shouldSetEveryPropertyOfAForm();
};

void tst_SkinForm::shouldSetEveryPropertyOfAForm()
{
    // The form names its images relative to the working folder, as a host's
    // Designer form would name them relative to its own.
    KwcTest::SkinDir skin;
    QVERIFY(skin.isValid());
    const QVector<QColor> checked = {kNormal, kHover, kNormal, kNormal, kNormal};
    const QVector<QColor> unchecked = {kUnchecked, kUnchecked, kUnchecked, kUnchecked, kUnchecked};
    QVERIFY(!skin.save("form-strip.png", KwcTest::stripImage(QSize(100, 20), checked)).isEmpty());
    QVERIFY(!skin.save("form-unchecked.png", KwcTest::stripImage(QSize(100, 20), unchecked)).isEmpty());
    QVERIFY(!skin.save("form-hover.png", KwcTest::solidImage(QSize(20, 20), kFormHover)).isEmpty());
    QVERIFY(!skin.save("form-groove.png", KwcTest::solidImage(QSize(20, 6), kGroove)).isEmpty());
    QVERIFY(!skin.save("form-handle.png", KwcTest::solidImage(QSize(10, 10), kHandle)).isEmpty());
    QVERIFY(!skin.save("form-face.png", KwcTest::solidImage(QSize(10, 10), kFace)).isEmpty());
    QVERIFY(!skin.save("form-arrows.png", KwcTest::stripImage(QSize(60, 12), {kArrow, kArrow, kArrow, kArrow, kArrow})).isEmpty());
    const QString strPrevious = QDir::currentPath();
    QVERIFY(QDir::setCurrent(skin.path()));
    QWidget form;
    Ui::SkinForm ui;
    ui.setupUi(&form);
    QVERIFY(QDir::setCurrent(strPrevious));

    KWC::PixmapButtonEx* button = ui.button;
    QCOMPARE(button->imageStrip(), QStringLiteral("form-strip.png"));
    QCOMPARE(button->uncheckedImageStrip(), QStringLiteral("form-unchecked.png"));
    QCOMPARE(button->hoverImage(), QStringLiteral("form-hover.png"));
    QCOMPARE(button->alignment(), KWC::PixmapButtonEx::AlignBottom);
    QVERIFY(button->isHighLight());
    QVERIFY(!button->isHighLightKeptOnHover());
    QCOMPARE(button->textColor(), QColor(0, 0, 255));
    QCOMPARE(button->hoverColor(), QColor(0, 200, 0));
    QCOMPARE(button->highLightColor(), QColor(255, 0, 0));
    // Checkable and unchecked: the unchecked set shows.
    QVERIFY(button->isCheckable());
    QCOMPARE(KwcTest::pixelAt(button, 2, 2), kUnchecked);
    button->setChecked(true);
    button->SetHighLight(false);
    QCOMPARE(KwcTest::pixelAt(button, 2, 2), kNormal);
    // The hover file, set after the strip, replaced the strip's hover slice.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), button->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(button, &enter);
    QCOMPARE(KwcTest::pixelAt(button, 2, 2), kFormHover);

    KWC::QSliderEx* slider = ui.slider;
    QCOMPARE(slider->grooveImage(), QStringLiteral("form-groove.png"));
    QCOMPARE(slider->handleImage(), QStringLiteral("form-handle.png"));
    QCOMPARE(slider->handleDisabledImage(), QStringLiteral("form-handle.png"));
    QCOMPARE(slider->special(), 1);
    const QImage sliderImage = KwcTest::grabImage(slider);
    QVERIFY(KwcTest::countPixels(sliderImage, kGroove) > 0);
    QCOMPARE(KwcTest::boundingRectOf(sliderImage, kHandle).size(), QSize(10, 10));

    KWC::QSkinCombox* combo = ui.combo;
    QCOMPARE(combo->faceImage(), QStringLiteral("form-face.png"));
    QCOMPARE(combo->arrowImageStrip(), QStringLiteral("form-arrows.png"));
    QCOMPARE(combo->textColor(), QColor(10, 20, 30));
    QCOMPARE(combo->leftSpace(), 9);
    const QImage comboImage = KwcTest::grabImage(combo);
    QCOMPARE(comboImage.pixelColor(2, 2), kFace);
    QCOMPARE(KwcTest::boundingRectOf(comboImage, kArrow), QRect(100, 6, 12, 12));
}

KWC_TEST_MAIN(tst_SkinForm)
#include "tst_skinform.moc"
