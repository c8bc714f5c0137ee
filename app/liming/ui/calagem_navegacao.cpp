#include "liming/ui/calagem_navegacao.h"

#include "common/async.h"
#include "common/ui/nav.h"
#include "liming/ui/historico_calagem_page.h"
#include "liming/ui/smp_page.h"

#include <QPointer>

namespace CalagemNavegacao {

namespace {
std::function<QWidget*()>& home()
{
    static std::function<QWidget*()> maker;
    return maker;
}
int g_esperaMs = 1000;
} // namespace

QWidget* paginaMetodo(EnumMetodoCalagem metodo, std::optional<AnaliseApi> analise, std::optional<Calagem> calagem)
{
    switch (metodo) {
    case EnumMetodoCalagem::SMP:
        return new SmpPage(std::move(analise), std::move(calagem));
    case EnumMetodoCalagem::EQUILIBRIO_BASES:
    case EnumMetodoCalagem::SATURACAO_BASES:
    case EnumMetodoCalagem::USA_BUFFER_PH:
    case EnumMetodoCalagem::ALUMINIO_TROCAVEL:
    case EnumMetodoCalagem::NEUTRALIZACAO_ALUMINIO:
    case EnumMetodoCalagem::ACRE_CA_MG:
        break;
    }
    return nullptr;
}

bool temPagina(EnumMetodoCalagem metodo)
{
    switch (metodo) {
    case EnumMetodoCalagem::SMP:
        return true;
    default:
        return false;
    }
}

void setHome(std::function<QWidget*()> maker) { home() = std::move(maker); }

void voltarAoHistorico(QWidget* page)
{
    const std::function<QWidget*()> maker = home();
    QWidget* inicio = maker ? maker() : nullptr;
    if (!inicio) {
        Nav::pushRemoveAll(page, new HistoricoCalagemPage);
        return;
    }
    Nav::pushRemoveAll(page, inicio);
    Async::start(Nav::push(inicio, new HistoricoCalagemPage));
}

int esperaMs() { return g_esperaMs; }
void setEsperaMs(int ms) { g_esperaMs = ms; }

} // namespace CalagemNavegacao
