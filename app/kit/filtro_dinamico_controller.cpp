/*
 * Keeps the filter being edited and rebuilds it through ResultadoFiltroDinamico::copiarCom on each
 * change, then emits changed. The select operations are coroutines: they open a picker, wait for
 * it, and apply a choice through the matching set operation only if the controller still exists
 * and something was chosen. Field values live in a map keyed by each field's chave, and reads
 * check the stored value against the field's options. limparFiltros replaces the whole filter with
 * a default one, and descartar detaches every receiver of changed.
 */
#include "kit/filtro_dinamico_controller.h"

#include "kit/modal_date_picker.h"
#include "kit/modal_select_one_item.h"

#include <QPointer>

using namespace Qt::StringLiterals;

ControladorFiltroDinamico::ControladorFiltroDinamico(QList<ConfiguracaoCampoFiltroDinamico> campos,
                                                     TextosFiltroDinamico textos,
                                                     ResultadoFiltroDinamico resultadoInicial, QObject* parent)
    : QObject(parent), m_campos(std::move(campos)), m_textos(std::move(textos)),
      m_resultado(std::move(resultadoInicial))
{
}

void ControladorFiltroDinamico::alterar(const ResultadoFiltroDinamico::Alteracao& alteracao)
{
    // Every set operation goes through here, so each one produces a new filter value and emits
    // changed once.
    m_resultado = m_resultado.copiarCom(alteracao);
    emit changed();
}

QCoro::Task<> ControladorFiltroDinamico::selecionarTipoData(QWidget* context)
{
    // The controller may be deleted while the picker is awaited; the QPointer turns that case into
    // a null check instead of a call on a destroyed object.
    QPointer<ControladorFiltroDinamico> self(this);
    QList<ItemModal<TipoFiltroDataDinamico>> items;
    for (TipoFiltroDataDinamico tipo : {TipoFiltroDataDinamico::todos, TipoFiltroDataDinamico::dia,
                                        TipoFiltroDataDinamico::semana, TipoFiltroDataDinamico::mes,
                                        TipoFiltroDataDinamico::intervaloPersonalizado})
        items.append({identificadorTipoData(tipo), m_textos.texto(tipo), std::nullopt, tipo, std::nullopt});
    const auto chosen = co_await modalSelectOneItem<TipoFiltroDataDinamico>(
        context, identificadorTipoData(m_resultado.tipoData), items, m_textos.tituloTipoData);
    if (self && chosen)
        self->definirTipoData(chosen->value);
}

void ControladorFiltroDinamico::definirTipoData(TipoFiltroDataDinamico tipo)
{
    ResultadoFiltroDinamico::Alteracao a;
    a.tipoData = tipo;
    a.limparDataReferencia =
        tipo == TipoFiltroDataDinamico::todos || tipo == TipoFiltroDataDinamico::intervaloPersonalizado;
    a.limparDataInicial = a.limparDataFinal = tipo != TipoFiltroDataDinamico::intervaloPersonalizado;
    alterar(a);
}

void ControladorFiltroDinamico::limparTipoData()
{
    ResultadoFiltroDinamico::Alteracao a;
    a.tipoData = TipoFiltroDataDinamico::todos;
    a.limparDataReferencia = a.limparDataInicial = a.limparDataFinal = true;
    alterar(a);
}

QDate ControladorFiltroDinamico::primeiraData() { return QDate(2000, 1, 1); }

// The upper bound moves with the current year: in year Y it is 1 January of Y + 10.
QDate ControladorFiltroDinamico::ultimaData() { return QDate(QDate::currentDate().year() + 10, 1, 1); }

QCoro::Task<std::optional<QDate>> ControladorFiltroDinamico::escolherData(QWidget* context,
                                                                          const std::optional<QDateTime>& atual)
{
    // An absent or invalid stored date opens the calendar at today.
    const QDate initial = atual && atual->isValid() ? atual->date() : QDate::currentDate();
    // The picker's optional answer is passed through unchanged, and callers treat an empty result
    // as no choice.
    co_return co_await modalDatePicker(context, initial, primeiraData(), ultimaData());
}

QCoro::Task<> ControladorFiltroDinamico::selecionarDataReferencia(QWidget* context)
{
    QPointer<ControladorFiltroDinamico> self(this);
    const std::optional<QDate> data = co_await escolherData(context, m_resultado.dataReferencia);
    if (self && data)
        self->definirDataReferencia(*data);
}

QCoro::Task<> ControladorFiltroDinamico::selecionarDataInicial(QWidget* context)
{
    QPointer<ControladorFiltroDinamico> self(this);
    const std::optional<QDate> data = co_await escolherData(context, m_resultado.dataInicial);
    if (self && data)
        self->definirDataInicial(*data);
}

QCoro::Task<> ControladorFiltroDinamico::selecionarDataFinal(QWidget* context)
{
    QPointer<ControladorFiltroDinamico> self(this);
    const std::optional<QDate> data = co_await escolherData(context, m_resultado.dataFinal);
    if (self && data)
        self->definirDataFinal(*data);
}

// Chosen dates are calendar days: midnight.
void ControladorFiltroDinamico::definirDataReferencia(const QDate& data)
{
    ResultadoFiltroDinamico::Alteracao a;
    a.dataReferencia = QDateTime(data, QTime(0, 0));
    alterar(a);
}

void ControladorFiltroDinamico::definirDataInicial(const QDate& data)
{
    ResultadoFiltroDinamico::Alteracao a;
    a.dataInicial = QDateTime(data, QTime(0, 0));
    alterar(a);
}

void ControladorFiltroDinamico::definirDataFinal(const QDate& data)
{
    ResultadoFiltroDinamico::Alteracao a;
    a.dataFinal = QDateTime(data, QTime(0, 0));
    alterar(a);
}

QCoro::Task<> ControladorFiltroDinamico::selecionarOpcaoCampo(QWidget* context,
                                                              const ConfiguracaoCampoFiltroDinamico& campo)
{
    QPointer<ControladorFiltroDinamico> self(this);
    // A local copy is used after the await, so the outcome does not depend on the caller's object
    // staying alive while the picker is open.
    const ConfiguracaoCampoFiltroDinamico field = campo;
    QList<ItemModal<QString>> items;
    for (const OpcaoFiltroDinamico& opcao : field.opcoes)
        items.append({opcao.valor, opcao.rotulo, std::nullopt, opcao.valor, std::nullopt});
    // No stored value means nothing is passed as current; a stored value that matches no option is
    // still passed as the current one.
    const std::optional<QString> atual =
        m_resultado.valores.contains(field.chave) ? std::optional<QString>(m_resultado.valores.value(field.chave))
                                                  : std::nullopt;
    const auto chosen = co_await modalSelectOneItem<QString>(context, atual, items, field.rotulo);
    if (self && chosen)
        self->definirOpcaoCampo(field, chosen->value);
}

void ControladorFiltroDinamico::definirOpcaoCampo(const ConfiguracaoCampoFiltroDinamico& campo, const QString& valor)
{
    // The whole map is copied and replaced because the change carries the full set of values, not
    // a single entry.
    QMap<QString, QString> valores = m_resultado.valores;
    valores.insert(campo.chave, valor);
    ResultadoFiltroDinamico::Alteracao a;
    a.valores = valores;
    alterar(a);
}

void ControladorFiltroDinamico::limparSelecaoCampo(const ConfiguracaoCampoFiltroDinamico& campo)
{
    QMap<QString, QString> valores = m_resultado.valores;
    // Removing an absent key leaves the map unchanged, yet changed is still emitted.
    valores.remove(campo.chave);
    ResultadoFiltroDinamico::Alteracao a;
    a.valores = valores;
    alterar(a);
}

bool ControladorFiltroDinamico::possuiSelecaoNoCampo(const ConfiguracaoCampoFiltroDinamico& campo) const
{
    if (!m_resultado.valores.contains(campo.chave))
        return false;
    const QString valor = m_resultado.valores.value(campo.chave);
    for (const OpcaoFiltroDinamico& opcao : campo.opcoes)
        if (opcao.valor == valor)
            return true;
    return false;
}

QString ControladorFiltroDinamico::obterValorCampoSelecao(const ConfiguracaoCampoFiltroDinamico& campo) const
{
    if (m_resultado.valores.contains(campo.chave)) {
        const QString valor = m_resultado.valores.value(campo.chave);
        for (const OpcaoFiltroDinamico& opcao : campo.opcoes)
            if (opcao.valor == valor)
                return opcao.rotulo;
    }
    // Both a missing value and a value that matches no option show the "all" text.
    return m_textos.todos;
}

QString ControladorFiltroDinamico::formatarData(const QDateTime& data)
{
    if (!data.isValid())
        return {};
    // Day and month are zero-padded to two base-10 digits, so day 5 of month 3 becomes "05/03/"
    // followed by the four-digit year.
    return u"%1/%2/%3"_s.arg(data.date().day(), 2, 10, QLatin1Char('0'))
        .arg(data.date().month(), 2, 10, QLatin1Char('0'))
        .arg(data.date().year());
}

void ControladorFiltroDinamico::limparFiltros()
{
    // Unlike the set operations this skips copiarCom and resets to a default-constructed filter,
    // whatever was there before.
    m_resultado = ResultadoFiltroDinamico();
    emit changed();
}

// Disconnects every slot connected to changed, from any receiver; the filter and the fields stay
// as they were.
void ControladorFiltroDinamico::descartar() { disconnect(this, &ControladorFiltroDinamico::changed, nullptr, nullptr); }
