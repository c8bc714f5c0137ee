/*
 * Holds the cell values of one table's matrix while they are edited. initController lays the cells
 * out as cards, one per range, with a pair of texts per cell kept by its position in valores.
 * setMin and setMax write typed bounds straight into the table's cells. salvar checks them with
 * firstFailure, stores the cells card by card and closes the editor; limpar, once confirmed,
 * removes the table's stored cells. Only cells listed on a card are checked and stored.
 */
#include "catalogs/ui/add_valor_classe_nutriente_controller.h"

#include "catalogs/interpretacao_edicao.h"
#include "catalogs/interpretacao_faixas.h"
#include "common/double_format.h"
#include "common/uuid_generate.h"
#include "common/value_range.h"
#include "kit/form_flow.h"
#include "kit/modal_confirm_action.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

namespace {

QString shown(const std::optional<double>& value)
{
    return value ? DoubleFormat::toFormatWithFixedTwoDecimals(*value) : QString();
}

} // namespace

AddValorClasseNutrienteController::AddValorClasseNutrienteController(QObject* parent) : QObject(parent) {}

void AddValorClasseNutrienteController::initController(const NutrienteTabelaInterpretacaoApi& tabela)
{
    nutrienteTabela = tabela;
    // preparar receives a generator of new v4 UUIDs to call as it needs.
    cartoes = InterpretacaoValores::preparar(nutrienteTabela, [] { return UuidGenerate::newUuidV4(); });
    campos.clear();
    for (const NutrienteSolo& valor : nutrienteTabela.valores) {
        Campos c;
        // Each text shows its bound with two decimals, or stays empty when the cell has none.
        c.de->setText(shown(valor.de));
        c.ate->setText(shown(valor.ate));
        campos.append(c);
    }
    emit changed();
}

void AddValorClasseNutrienteController::setMin(qsizetype celula, double value)
{
    // Positions outside valores are ignored.
    if (celula >= 0 && celula < nutrienteTabela.valores.size())
        nutrienteTabela.valores[celula].de = value;
}

void AddValorClasseNutrienteController::setMax(qsizetype celula, double value)
{
    if (celula >= 0 && celula < nutrienteTabela.valores.size())
        nutrienteTabela.valores[celula].ate = value;
}

const NivelSolo* AddValorClasseNutrienteController::nivelDe(const NutrienteSolo& valor) const
{
    for (const NivelSolo& nivel : nutrienteTabela.niveis)
        if (nivel.id && nivel.id == valor.idNivelSolo)
            return &nivel;
    return nullptr;
}

std::optional<QString> AddValorClasseNutrienteController::firstFailure(const AppLocalizations& texts) const
{
    // First pass: every cell on a card must have a lower bound, so the later reads of de always
    // find a value.
    for (const InterpretacaoValores::Cartao& cartao : cartoes)
        for (qsizetype i : cartao.celulas)
            if (!nutrienteTabela.valores[i].de)
                return texts.interpretacaoErroTodosValoresDeObrigatorios();
    // Under each range the classes hold contents that can be, and do not overlap.
    const ValueRange range = ValueRanges::soilContent(QStringLiteral("mg/dmsup(3)"));
    for (const InterpretacaoValores::Cartao& cartao : cartoes) {
        QList<InterpretacaoFaixas::Intervalo> intervalos;
        QStringList nomes;
        for (qsizetype i : cartao.celulas) {
            const NutrienteSolo& valor = nutrienteTabela.valores[i];
            const NivelSolo* nivel = nivelDe(valor);
            const QString nome = nivel ? nivel->nivel : QString();
            const auto bound = [&](const QString& label, double value) {
                // The label is prefixed by the cell's class name, which is empty when nivelDe
                // finds no class.
                return ValueRanges::failure(texts, nome + QStringLiteral(" – ") + label, value, range);
            };
            if (auto failure = bound(texts.interpretacaoDeMgDm3(), *valor.de))
                return failure;
            if (valor.ate) {
                if (auto failure = bound(texts.interpretacaoAteMgDm3(), *valor.ate))
                    return failure;
                if (*valor.ate < *valor.de)
                    return texts.interpretacaoErroAteMenorQueDe(nome);
            }
            // Only the last class is open upwards; another without its upper value
            // stands at its lower one.
            const bool ultima = i == cartao.celulas.last();
            // Example: classes 0–10, 10.1–20 and 20.1 with no upper value give [0,10], [10.1,20]
            // and [20.1, open]. The overlap check then reports any two clashing classes by name.
            intervalos.append({*valor.de, valor.ate || ultima ? valor.ate : valor.de});
            nomes.append(nome);
        }
        if (const auto par = InterpretacaoFaixas::sobreposicao(intervalos))
            return texts.interpretacaoErroClassesSobrepostas(nomes[par->first], nomes[par->second]);
    }
    return std::nullopt;
}

QCoro::Task<> AddValorClasseNutrienteController::salvar(QWidget* page)
{
    QPointer<QWidget> shownPage(page);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        co_return;
    if (const std::optional<QString> failure = firstFailure(*texts)) {
        SnackBarApp::show(page, *failure, Status::error);
        co_return;
    }
    // Range by range, as the cards show them: the order every reader of the
    // matrix relies on.
    QList<NutrienteSolo> celulas;
    for (const InterpretacaoValores::Cartao& cartao : cartoes)
        for (qsizetype i : cartao.celulas)
            celulas.append(nutrienteTabela.valores[i]);
    if (!InterpretacaoEdicao::salvarValores(celulas)) {
        FormFlow::writeFailed(page); // logged; the editor stays open and the store as it was
        co_return;
    }
    // k walks celulas in the same card order used to fill it, so each position in valores takes
    // the id of its own cell in celulas.
    qsizetype k = 0;
    for (const InterpretacaoValores::Cartao& cartao : cartoes)
        for (qsizetype i : cartao.celulas)
            nutrienteTabela.valores[i].id = celulas[k++].id;
    FormFlow::close(shownPage);
}

QCoro::Task<> AddValorClasseNutrienteController::limpar(QWidget* page)
{
    QPointer<QWidget> shownPage(page);
    QPointer<AddValorClasseNutrienteController> self(this);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    std::optional<QString> title;
    std::optional<QString> subtitle;
    if (texts) {
        title = texts->interpretacaoLimparRegistrosTabela();
        subtitle = texts->modalConfirmDeleteSubtitle();
    }
    // Without a catalogue, the dialog is asked with an empty title and subtitle.
    const std::optional<bool> answer = co_await ModalConfirmAction::confirmDelete(page, title, subtitle);
    // Only an explicit yes goes on. A dismissed dialog (no answer) or a no stops here, as does a
    // controller destroyed in the meantime or a table that was never stored.
    if (answer != true || !self || !nutrienteTabela.id)
        co_return;
    if (!InterpretacaoEdicao::limparValores(*nutrienteTabela.id)) {
        FormFlow::writeFailed(shownPage); // logged; the editor stays open and the store as it was
        co_return;
    }
    FormFlow::close(shownPage);
}
