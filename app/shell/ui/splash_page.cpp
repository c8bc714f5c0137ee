/*
 * Shows the splash screen and then decides where the app goes. IconMove loops a QVariantAnimation
 * from 0 to 1, turns each value into a horizontal offset through offsetAt, and repaints the logo
 * at that offset. SplashPage stacks the logo, title and credit in a column. It refreshes the texts
 * on each language change and the fonts on each resize or show. It queues onInit so that it runs
 * after the constructor has returned. onInit reads the stored session, tries an automatic login
 * when there is one, and replaces the whole navigation stack with the home page on success or with
 * the login page otherwise.
 */
#include "shell/ui/splash_page.h"

#include "common/app_assets.h"
#include "kit/style.h"
#include "common/async.h"
#include "common/ui/nav.h"
#include "kit/kit_metrics.h"
#include "l10n/localizations.h"
#include "shell/auth/auth_repository.h"
#include "shell/auth/sessao_usuario.h"
#include "shell/auth/ui/login_page.h"
#include "shell/ui/home_page.h"

#include <QDate>
#include <QEasingCurve>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace {

QEasingCurve easeInOut()
{
    // Cubic Bézier through (0.42, 0) and (0.58, 1), as the standard ease-in-out.
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // The segment starts at the implicit (0, 0) and ends at (1, 1), so progress 0 maps to 0 and
    // progress 1 maps to 1.
    curve.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
    return curve;
}

} // namespace

IconMove::IconMove(QWidget* parent) : QWidget(parent)
{
    AppAssets::ensureLoaded();
    setObjectName(u"iconMove"_s);
    setMinimumHeight(kLogoSize);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_logo = QPixmap::fromImage(AppAssets::image(u":/assets/icon/icon.png"_s));

    // The controller runs linearly from 0 to 1 and starts again; the curve is
    // applied to its value, as a repeating controller with a curved tween does.
    m_animation = new QVariantAnimation(this);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(kDurationMs);
    // A loop count of -1 repeats without end. Each loop starts again at 0, so the logo jumps back
    // to the far left instead of gliding back.
    m_animation->setLoopCount(-1);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_offset = offsetAt(value.toDouble());
        update();
    });
    m_animation->start();
}

double IconMove::offsetAt(double progress)
{
    // The curve is built once, on the first call, and every IconMove shares it.
    static const QEasingCurve curve = easeInOut();
    // Example: progress 0.5 gives a curve value of 0.5, so the offset is -300 + 600 × 0.5 = 0, the
    // centre; progress 0 gives -300. Clamping pins any out-of-range progress to one end.
    return -kTravel + 2 * kTravel * curve.valueForProgress(std::clamp(progress, 0.0, 1.0));
}

void IconMove::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The logo is centred in both axes and then shifted by m_offset. On a widget 900 wide with an
    // offset of −300, its left edge lands at (900 − 300) / 2 − 300 = 0.
    const QRectF target((width() - kLogoSize) / 2.0 + m_offset, (height() - kLogoSize) / 2.0, kLogoSize, kLogoSize);
    p.drawPixmap(target, m_logo, QRectF(m_logo.rect()));
}

SplashPage::SplashPage(QWidget* parent) : QWidget(parent)
{
    AppAssets::ensureLoaded();
    setObjectName(u"SplashPage"_s);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Style::surface);
    setPalette(p);

    m_iconMove = new IconMove(this);
    m_title = new QLabel(this);
    m_title->setObjectName(u"splashTitle"_s);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(u"color: %1;"_s.arg(KitMetrics::css(Style::accent)));
    m_credit = new QLabel(this);
    m_credit->setObjectName(u"splashCredit"_s);
    m_credit->setAlignment(Qt::AlignCenter);
    m_credit->setStyleSheet(Style::textColorCss(Style::textMuted));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 24);
    layout->setSpacing(0);
    layout->addStretch(1);
    layout->addWidget(m_iconMove);
    layout->addSpacing(32);
    layout->addWidget(m_title);
    layout->addStretch(1);
    layout->addWidget(m_credit);

    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &SplashPage::retranslate);
    retranslate();
    updateFonts();

    // Runs once the page is in place, while the logo moves.
    QMetaObject::invokeMethod(
        this, [this] { Async::start(onInit()); }, Qt::QueuedConnection);
}

void SplashPage::retranslate()
{
    // While no catalogue is loaded t() has nothing to read, so the labels are left as they are.
    if (!LocalizationScope::instance().catalogue())
        return;
    m_title->setText(t().splashTituloApp());
    // The credit's year is read from the clock on every retranslation.
    m_credit->setText(t().splashDesenvolvidoPor(QString::number(QDate::currentDate().year())));
}

void SplashPage::updateFonts()
{
    // Sizes are derived from this widget through KitMetrics::fontSize, which is why resize and
    // show call this again.
    m_title->setFont(KitMetrics::fontAt(KitMetrics::fontSize(this, 28), QFont::Black));
    m_credit->setFont(KitMetrics::fontAt(KitMetrics::fontSize(this, 12)));
}

void SplashPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateFonts();
}

void SplashPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateFonts();
}

QCoro::Task<> SplashPage::onInit()
{
    // The page can be destroyed while a step is awaited. The QPointer then turns null, and each
    // resume checks it before using the page.
    QPointer<SplashPage> self(this);
    const std::optional<SessaoUsuario> sessao = co_await SessaoUsuario::read();
    if (!self)
        co_return;
    if (sessao) {
        AuthRepository repository;
        const bool signedIn = co_await repository.autoLogin();
        if (!self)
            co_return;
        if (signedIn) {
            // pushRemoveAll drops every page below, the splash included, so there is no way back
            // to it.
            Nav::pushRemoveAll(self, new HomePage);
            co_return;
        }
    }
    // Reached when no session is stored or when the automatic login is refused.
    Nav::pushRemoveAll(self, new LoginPage);
}
