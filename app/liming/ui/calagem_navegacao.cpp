/*
 * Maps each liming method to its page and brings the navigation stack back to the liming history
 * after a save. The home screen's maker sits in a file-local slot that setHome fills and
 * voltarAoHistorico reads on each call; when no maker is set, the history page alone replaces the
 * stack. The pause in milliseconds is a plain global that starts at 1000 and that setEsperaMs can
 * change.
 */
#include "liming/ui/calagem_navegacao.h"

#include "common/async.h"
#include "common/ui/nav.h"
#include "liming/ui/acre_ca_mg_page.h"
#include "liming/ui/aluminio_suprimento_page.h"
#include "liming/ui/aluminio_trocavel_page.h"
#include "liming/ui/equilibrio_bases_page.h"
#include "liming/ui/historico_calagem_page.h"
#include "liming/ui/saturacao_bases_page.h"
#include "liming/ui/smp_page.h"
#include "liming/ui/usa_buffer_ph_page.h"

#include <QPointer>

namespace CalagemNavegacao {

namespace {
// A function-local static is built on first use, so setHome works whatever order other files'
// statics are initialized in.
std::function<QWidget*()>& home()
{
    static std::function<QWidget*()> maker;
    return maker;
}
int g_esperaMs = 1000;
} // namespace

QWidget* paginaMetodo(EnumMetodoCalagem metodo, std::optional<AnaliseApi> analise, std::optional<Calagem> calagem)
{
    // Each page is returned without a parent and receives the moved analysis and record; the
    // caller owns it.
    switch (metodo) {
    case EnumMetodoCalagem::EQUILIBRIO_BASES:
        return new EquilibrioBasesPage(std::move(analise), std::move(calagem));
    case EnumMetodoCalagem::SATURACAO_BASES:
        return new SaturacaoBasesPage(std::move(analise), std::move(calagem));
    case EnumMetodoCalagem::SMP:
        return new SmpPage(std::move(analise), std::move(calagem));
    case EnumMetodoCalagem::USA_BUFFER_PH:
        return new UsaBufferPhPage(std::move(analise), std::move(calagem));
    case EnumMetodoCalagem::ALUMINIO_TROCAVEL:
        return new AluminioTrocavelPage(std::move(analise), std::move(calagem));
    case EnumMetodoCalagem::NEUTRALIZACAO_ALUMINIO:
        return new AluminioSuprimentoPage(std::move(analise), std::move(calagem));
    case EnumMetodoCalagem::ACRE_CA_MG:
        return new AcreCaMgPage(std::move(analise), std::move(calagem));
    }
    // Reached only for a value outside the enumerators listed above.
    return nullptr;
}

bool temPagina(EnumMetodoCalagem metodo)
{
    // A method has a page when it appears in EnumMetodoCalagemOps::values(); this does not check
    // the switch in paginaMetodo.
    for (const EnumMetodoCalagemInfo& info : EnumMetodoCalagemOps::values())
        if (info.member == metodo)
            return true;
    return false;
}

void setHome(std::function<QWidget*()> maker) { home() = std::move(maker); }

void voltarAoHistorico(QWidget* page)
{
    // Calling a copy keeps the callable alive even if the maker itself calls setHome.
    const std::function<QWidget*()> maker = home();
    QWidget* inicio = maker ? maker() : nullptr;
    if (!inicio) {
        Nav::pushRemoveAll(page, new HistoricoCalagemPage);
        return;
    }
    // Home replaces the whole stack first, then the history is pushed over it without waiting, so
    // going back from the history reaches home.
    Nav::pushRemoveAll(page, inicio);
    Async::start(Nav::push(inicio, new HistoricoCalagemPage));
}

int esperaMs() { return g_esperaMs; }
void setEsperaMs(int ms) { g_esperaMs = ms; }

} // namespace CalagemNavegacao
