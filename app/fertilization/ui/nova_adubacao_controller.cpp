/*
 * Drives the simplified fertilization form. Each picker coroutine builds a catalog list with the
 * current choice preselected, awaits the user's pick, and passes it to the NovaAdubacaoEdicao the
 * controller owns. That edit holds the record and its rules, and each delete method clears one
 * choice in it. Every accepted change emits changed so the page rebuilds; a typed yield emits only
 * salvarChanged, and only when whether saving is offered flips. A QPointer taken before each await
 * stops a controller destroyed while a picker was open from touching its state. salvar either
 * closes the page with the stored record or reports why it stayed.
 */
#include "fertilization/ui/nova_adubacao_controller.h"

#include "catalogs/select_repository_catalogs.h"
#include "common/double_format.h"
#include "common/ui/nav.h"
#include "db/select_repository.h"
#include "db/ui/select_picker.h"
#include "farm/select_repository_farm.h"
#include "kit/form_flow.h"
#include "kit/modal_info.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"

#include <QPointer>

using namespace Qt::StringLiterals;

NovaAdubacaoController::NovaAdubacaoController(QObject* parent) : QObject(parent) {}

void NovaAdubacaoController::initController(std::optional<AdubacaoApi> adubacao)
{
    // The whole edit state is rebuilt from the given record, or from nothing for a new one.
    m_edicao = NovaAdubacaoEdicao(std::move(adubacao));
    const std::optional<double> p = m_edicao.adubacao().producaoEstimada;
    // A record without a yield leaves the field empty instead of showing 0.
    prodEstimada.setText(p ? DoubleFormat::toFormatWithFixedTwoDecimals(*p) : QString());
    // Emitted after the field is set, so the page's rebuild already reads the new text.
    emit changed();
}

QCoro::Task<> NovaAdubacaoController::setTipoAdubacao(QWidget* page)
{
    // Checked after the await: the picker can outlive the controller, and writing to m_edicao
    // through a dangling this would be undefined behavior.
    QPointer<NovaAdubacaoController> self(this);
    auto list = SelectRepository::selectTipoAdubacao(adubacao().tipoAdubacao);
    const std::optional<TipoAdubacaoApi> tipo = co_await pickOne(page, std::move(list));
    // A dismissed picker (nullopt) leaves the form exactly as it was.
    if (!self || !tipo)
        co_return;
    m_edicao.setTipoAdubacao(tipo);
    // A yield typed for the previous kind is cleared from the field whenever a new kind is chosen.
    prodEstimada.setText(QString());
    emit changed();
}

void NovaAdubacaoController::deleteTipoAdubacao()
{
    m_edicao.setTipoAdubacao(std::nullopt);
    prodEstimada.setText(QString());
    emit changed();
}

QCoro::Task<> NovaAdubacaoController::setAnaliseSolo(QWidget* page)
{
    QPointer<NovaAdubacaoController> self(this);
    // The page is guarded too, because only this picker may open a modal on it after the await.
    QPointer<QWidget> alive(page);
    const std::optional<qint64> atual = adubacao().analise ? adubacao().analise->id : std::nullopt;
    auto list = SelectRepository::selectAnaliseSoloAdubacao(atual);
    const std::optional<AnaliseApi> analise = co_await pickOne(page, std::move(list));
    if (!self || !alive || !analise)
        co_return;
    // The edit can refuse the analysis and return the localization key of the reason. The modal
    // shows that reason, and changed is not emitted.
    if (const std::optional<AppLocalizations::Key> erro = m_edicao.setAnaliseSolo(*analise)) {
        modalInfo(alive, t().text(*erro), t().novaAdubacaoErroTitulo());
        co_return;
    }
    emit changed();
}

void NovaAdubacaoController::deleteAnaliseSolo()
{
    m_edicao.deleteAnaliseSolo();
    emit changed();
}

QCoro::Task<> NovaAdubacaoController::setGrupoTabelaInterpretacao(QWidget* page)
{
    QPointer<NovaAdubacaoController> self(this);
    SelectRepository::RecordArgs args;
    args.idSelected = adubacao().grupoTabelaInterpretacao ? adubacao().grupoTabelaInterpretacao->id : std::nullopt;
    auto list = SelectRepository::selectGrupoInterpretacao(args);
    const std::optional<GrupoTabelaInterpretacaoApi> grupo = co_await pickOne(page, std::move(list));
    if (!self || !grupo)
        co_return;
    m_edicao.setGrupoTabelaInterpretacao(grupo);
    emit changed();
}

void NovaAdubacaoController::deleteGrupoTabelaInterpretacao()
{
    m_edicao.setGrupoTabelaInterpretacao(std::nullopt);
    emit changed();
}

QCoro::Task<> NovaAdubacaoController::setTabelaInterpretacao(QWidget* page)
{
    QPointer<NovaAdubacaoController> self(this);
    // The table list is filtered by the chosen group's id. With no group, nullopt is passed and
    // the repository decides the list.
    const std::optional<qint64> grupo = adubacao().grupoTabelaInterpretacao ? adubacao().grupoTabelaInterpretacao->id : std::nullopt;
    const std::optional<qint64> atual = adubacao().culturaTabelaInterpretacao ? adubacao().culturaTabelaInterpretacao->id : std::nullopt;
    auto list = SelectRepository::selectTabelaInterpretacao(grupo, atual);
    const std::optional<CulturaTabelaInterpretacaoApi> tabela = co_await pickOne(page, std::move(list));
    if (!self || !tabela)
        co_return;
    m_edicao.setTabelaInterpretacao(tabela);
    emit changed();
}

void NovaAdubacaoController::deleteTabelaInterpretacao()
{
    m_edicao.setTabelaInterpretacao(std::nullopt);
    emit changed();
}

QCoro::Task<> NovaAdubacaoController::setCulturaExportacao(QWidget* page)
{
    QPointer<NovaAdubacaoController> self(this);
    SelectRepository::RecordArgs args;
    args.idSelected = adubacao().culturaExportacao ? adubacao().culturaExportacao->id : std::nullopt;
    auto list = SelectRepository::selectCulturaExportacao(args);
    const std::optional<CulturaExportacaoApi> exportacao = co_await pickOne(page, std::move(list));
    if (!self || !exportacao)
        co_return;
    m_edicao.setCulturaExportacao(exportacao);
    emit changed();
}

void NovaAdubacaoController::deleteCulturaExportacao()
{
    m_edicao.setCulturaExportacao(std::nullopt);
    emit changed();
}

void NovaAdubacaoController::setProdEstimada(double valor)
{
    // This is a snapshot taken before the change. Comparing before and after fires salvarChanged
    // only on a flip: if typing 3 already makes maintenance savable, then typing 35 emits nothing.
    // Emitting changed here would rebuild the card and replace the field being typed in.
    const bool antes = m_edicao.podeSalvarManutencao();
    m_edicao.setProdEstimada(valor);
    // The typed text stays as typed; only the save button may change.
    if (antes != m_edicao.podeSalvarManutencao())
        emit salvarChanged();
}

QCoro::Task<> NovaAdubacaoController::setTipoAdubo(QWidget* page)
{
    QPointer<NovaAdubacaoController> self(this);
    auto list = SelectRepository::selectTipoAdubo(adubacao().tipoAdubo ? adubacao().tipoAdubo->id : std::nullopt);
    const std::optional<TipoAduboApi> tipo = co_await pickOne(page, std::move(list));
    if (!self || !tipo)
        co_return;
    m_edicao.setTipoAdubo(tipo);
    emit changed();
}

void NovaAdubacaoController::deleteTipoAdubo()
{
    m_edicao.setTipoAdubo(std::nullopt);
    emit changed();
}

QCoro::Task<> NovaAdubacaoController::setAduboFonte(QWidget* page, char nutriente)
{
    QPointer<NovaAdubacaoController> self(this);
    const AdubacaoApi& a = adubacao();
    // Any char other than 'N' or 'P' is treated as 'K', here, in the branch below and in
    // deleteFonte.
    const std::optional<AduboSimplesApi>& atual = nutriente == 'N' ? a.aduboFonteN : nutriente == 'P' ? a.aduboFonteP : a.aduboFonteK;
    SelectRepository::AduboSimplesArgs args;
    // The list is restricted by the nutrient's content column (for example 'P' gives teorP), and
    // by the chosen fertilizer type when one is set.
    args.fontes = QStringList{nutriente == 'N' ? u"teorN"_s : nutriente == 'P' ? u"teorP"_s : u"teorK"_s};
    args.idTipoAdubo = a.tipoAdubo ? a.tipoAdubo->id : std::nullopt;
    args.selected = atual ? atual->id : std::nullopt;
    auto list = SelectRepository::selectAduboSimples(args);
    const std::optional<AduboSimplesApi> fonte = co_await pickOne(page, std::move(list));
    if (!self || !fonte)
        co_return;
    if (nutriente == 'N')
        m_edicao.setAduboFonteN(fonte);
    else if (nutriente == 'P')
        m_edicao.setAduboFonteP(fonte);
    else
        m_edicao.setAduboFonteK(fonte);
    emit changed();
}

void NovaAdubacaoController::deleteFonte(char nutriente)
{
    if (nutriente == 'N')
        m_edicao.setAduboFonteN(std::nullopt);
    else if (nutriente == 'P')
        m_edicao.setAduboFonteP(std::nullopt);
    else
        m_edicao.setAduboFonteK(std::nullopt);
    emit changed();
}

QCoro::Task<> NovaAdubacaoController::salvar(QWidget* page)
{
    // A second tap while this save is running returns at once.
    if (m_salvando)
        co_return;
    m_salvando = true;
    // m_salvando is cleared before any outcome is shown, so every branch below leaves saving
    // available again.
    const auto resultado = m_edicao.salvar();
    m_salvando = false;
    // Success closes the page and hands the stored record back through the navigation pop.
    if (const auto* salvo = std::get_if<AdubacaoApi>(&resultado)) {
        Nav::pop(page, *salvo);
        co_return;
    }
    // A refusal by the edit's rules arrives as a localization key and is shown as an error; the
    // form stays open.
    if (const auto* chave = std::get_if<AppLocalizations::Key>(&resultado)) {
        SnackBarApp::show(page, t().text(*chave), Status::error);
        co_return;
    }
    // The remaining alternative is a Falha. A calculation failure has its own message; any other
    // failure goes to the shared write-failure report.
    if (std::get<NovaAdubacaoEdicao::Falha>(resultado) == NovaAdubacaoEdicao::Falha::calculo)
        SnackBarApp::show(page, t().novaAdubacaoErroCalculo(), Status::error);
    else
        FormFlow::writeFailed(page);
}
