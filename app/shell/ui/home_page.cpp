#include "shell/ui/home_page.h"

#include "common/app_assets.h"
#include "common/app_colors.h"
#include "common/async.h"
#include "common/text_scale.h"
#include "kit/app_bar_app.h"
#include "kit/kit_metrics.h"
#include "l10n/localizations.h"
#include "shell/auth/sessao_usuario.h"
#include "shell/ui/app_controller.h"

#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

HomePage::HomePage(QWidget* parent) : ScaffoldApp(parent)
{
    AppAssets::ensureLoaded();
    auto* bar = new AppBarApp;
    bar->setAutomaticallyImplyLeading(false);
    m_logout = bar->addAction(MaterialIcon::logout, {}, [this] { appController().logout(this); });
    m_logout->setObjectName(u"homeSair"_s);
    setAppBar(bar);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->addStretch(1);
    auto* logo = new QLabel(body);
    logo->setPixmap(QPixmap(u":/assets/icon/icon.png"_s).scaledToWidth(128, Qt::SmoothTransformation));
    logo->setAlignment(Qt::AlignCenter);
    column->addWidget(logo);
    m_user = new QLabel(body);
    m_user->setObjectName(u"homeUsuario"_s);
    m_user->setAlignment(Qt::AlignCenter);
    m_user->setTextFormat(Qt::PlainText);
    m_user->setFont(KitMetrics::font(18 * TextScale::current(), QFont::DemiBold));
    m_user->setStyleSheet(u"color: %1;"_s.arg(KitMetrics::css(AppColors::primaryDark)));
    column->addSpacing(16);
    column->addWidget(m_user);
    column->addStretch(1);
    setBody(body);

    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &HomePage::retranslate);
    retranslate();
    Async::start(showUser());
}

void HomePage::retranslate()
{
    if (!LocalizationScope::instance().catalogue())
        return;
    appBar()->setTitle(t().splashTituloApp());
    m_logout->setToolTip(t().homeDesktopHeaderSair());
}

QCoro::Task<> HomePage::showUser()
{
    QPointer<HomePage> self(this);
    const std::optional<SessaoUsuario> sessao = co_await SessaoUsuario::read();
    if (!self || !sessao || !sessao->usuario)
        co_return;
    const Usuario& usuario = *sessao->usuario;
    QStringList lines;
    if (usuario.nome)
        lines << *usuario.nome;
    if (usuario.email)
        lines << *usuario.email;
    m_user->setText(lines.join(u'\n'));
}
