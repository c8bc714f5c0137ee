/*
 * Reads and writes soil analyses in their table, mostly wrapped by RepositoryGuard with a message
 * and a value to answer in its place: an empty list, nothing or false. It also turns a picked or
 * photographed report into an analysis through the generative service. Reading goes through
 * fromRows, which gathers the ids that a batch of rows refers to and hands each related table's
 * repository one list of ids. The media paths share selectByMidia. It answers an empty
 * AnaliseLeitura when the service gives no text, and a falha of envio or extracao when something
 * fails.
 */
#include "farm/analise_repository.h"

#include "catalogs/extrator_repository.h"
#include "common/app_error.h"
#include "common/file_picker_app.h"
#include "common/image_picker_app.h"
#include "common/logging.h"
#include "common/record_values.h"
#include "common/repository_guard.h"
#include "common/scanner_app.h"
#include "db/record_rows.h"
#include "db/related_records.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"
#include "farm/ai_service_http.h"
#include "farm/analise_resposta.h"
#include "farm/campo_repository.h"
#include "farm/propriedade_repository.h"
#include "farm/solicitante_repository.h"

using namespace Qt::StringLiterals;

namespace {

// The stored default of eK and eP, and what an import object without them means.
constexpr qint64 kExtratorPadrao = 1;

// A missing eK or eP column, or one that does not read as an integer, reads as extractor 1.
qint64 extratorId(const QVariantMap& row, const QString& column)
{
    return RecordValues::readInt(row, column).value_or(kExtratorPadrao);
}

} // namespace

RecordList<AnaliseApi> AnaliseRepository::select(std::optional<qint64> idCampo) const
{
    return RepositoryGuard::run(u"Erro ao listar análises"_s, RecordList<AnaliseApi>(), [&] {
        QString sql = u"SELECT * FROM "_s + quoteIdentifier(m_table);
        QVariantList args;
        // Without a field id every analysis is listed; with one, the id is bound as a parameter
        // rather than spliced into the SQL.
        if (idCampo) {
            sql += u" WHERE id_campo = ?"_s;
            args << *idCampo;
        }
        return fromRows(SqlService::select(sql, args));
    });
}

RecordList<AnaliseApi> AnaliseRepository::selectLista() const
{
    return RepositoryGuard::run(u"Erro ao listar análises"_s, RecordList<AnaliseApi>(), [&] {
        // Fields here load with Contorno::deixar, while select leaves fromRows at its default.
        return fromRows(SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(m_table)),
                        CampoRepository::Contorno::deixar);
    });
}

RecordList<AnaliseApi> AnaliseRepository::selectParaAdubacao() const { return select(); }

std::optional<AnaliseApi> AnaliseRepository::selectApiById(qint64 id) const
{
    // selectById itself runs unguarded, so its failures reach its caller; this form passes them to
    // the guard instead.
    return RepositoryGuard::run(u"Erro ao ler análise"_s, std::optional<AnaliseApi>(), [&] { return selectById(id); });
}

std::optional<AnaliseApi> AnaliseRepository::selectById(qint64 id) const
{
    return RecordRows::one([&] { return fromRows(RecordRows::byId(m_table, id)); });
}

RecordList<AnaliseApi> AnaliseRepository::selectByIds(const QList<qint64>& ids) const
{
    return RepositoryGuard::run(u"Erro ao ler análises"_s, RecordList<AnaliseApi>(),
                                [&] { return fromRows(RecordRows::whereIn(m_table, u"id"_s, ids)); });
}

RecordList<AnaliseApi> AnaliseRepository::fromRows(const QList<QVariantMap>& rows, CampoRepository::Contorno contorno) const
{
    const RelatedRecords<SolicitanteApi> solicitantes(
        rows, u"id_solicitante"_s, [](const QList<qint64>& ids) { return SolicitanteRepository().selectByIds(ids); });
    const RelatedRecords<PropriedadeApi> propriedades(
        rows, u"id_propriedade"_s, [](const QList<qint64>& ids) { return PropriedadeRepository().selectByIds(ids); });
    const RelatedRecords<CampoApi> campos(
        rows, u"id_campo"_s, [contorno](const QList<qint64>& ids) { return CampoRepository().selectByIds(ids, contorno); });
    // A row without eK or eP reads the default extractor.
    QList<qint64> idsExtrator = RecordRows::idsIn(rows, QStringList{u"eK"_s, u"eP"_s});
    // Extractor 1 is loaded for every non-empty batch, since a row lacking eK or eP resolves to it
    // even when no row names it.
    if (!rows.isEmpty() && !idsExtrator.contains(kExtratorPadrao))
        idsExtrator.append(kExtratorPadrao);
    const RelatedRecords<ExtratorApi> extratores(
        idsExtrator, [](const QList<qint64>& ids) { return ExtratorRepository().selectByIds(ids); });

    return RecordRows::readAll(rows, [&](const QVariantMap& row) {
        AnaliseApi a = AnaliseApi::fromColumns(row);
        a.solicitante = solicitantes.of(row);
        a.propriedade = propriedades.of(row);
        a.campo = campos.of(row);
        // fromColumns always fills potassio and fosforo, so these dereferences hold for every row.
        a.potassio->extrator = extratores.of(extratorId(row, u"eK"_s));
        a.fosforo->extrator = extratores.of(extratorId(row, u"eP"_s));
        return a;
    });
}

bool AnaliseRepository::insertApi(AnaliseApi& analise) const
{
    return RepositoryGuard::run(u"Erro ao salvar análise"_s, false, [&] {
        // The new row's id is written back into the caller's analysis.
        analise.id = SqlService::insert(m_table, analise.toMap());
        return true;
    });
}

bool AnaliseRepository::deleteApi(const AnaliseApi& analise) const
{
    return RepositoryGuard::run(u"Erro ao excluir análise"_s, false, [&] {
        // An analysis never saved has no id and deletes nothing.
        return analise.id ? SqlService::deleteById(m_table, *analise.id) : false;
    });
}

QCoro::Task<AnaliseLeitura> AnaliseRepository::selectByCamera() const
{
    ScannerApp scanner;
    const std::optional<QString> path = co_await scanner.scanCamera();
    // A cancelled scan gives an empty reading with no falha.
    if (!path)
        co_return AnaliseLeitura();
    const QString file = *path;
    const EnFileType kind = EnFileType::IMAGE;
    co_return co_await selectByMidia(file, kind);
}

QCoro::Task<AnaliseLeitura> AnaliseRepository::selectByGallery() const
{
    const std::optional<QString> path = co_await ImagePickerApp::gallery();
    if (!path)
        co_return AnaliseLeitura();
    const QString file = *path;
    const EnFileType kind = EnFileType::IMAGE;
    co_return co_await selectByMidia(file, kind);
}

QCoro::Task<AnaliseLeitura> AnaliseRepository::selectByStorage() const
{
    FilePickerApp picker;
    std::optional<QString> path;
    try {
        path = co_await picker.get();
    } catch (...) {
        qCWarning(lcApp).noquote() << u"Erro ao escolher o arquivo: "_s + describeException(std::current_exception());
    }
    if (!path)
        co_return AnaliseLeitura();
    const QString file = *path;
    // Files picked from storage always go as PDF, whatever their extension.
    const EnFileType kind = EnFileType::PDF;
    co_return co_await selectByMidia(file, kind);
}

QCoro::Task<AnaliseLeitura> AnaliseRepository::selectByMidia(QString path, EnFileType kind) const
{
    AnaliseLeitura leitura;
    const QStringList lines = AiServiceHttp::promptLines();
    AiServiceHttp service;
    const AiServiceHttp::Reply reply = co_await service.sendFileMessage(lines, path, kind);
    if (reply.error) {
        // Failures in preparing the file and in sending it are both reported as envio.
        leitura.falha = AnaliseLeitura::Falha::envio;
        leitura.detalhe = *reply.error;
        co_return leitura;
    }
    // A reply with no text yields an empty reading, with neither an analysis nor a falha.
    if (!reply.answer)
        co_return leitura;
    try {
        // AnaliseResposta::ler gets foraDaFaixa to fill; anything it throws becomes an extracao
        // falha carrying the exception's description.
        leitura.analise = AnaliseResposta::ler(*reply.answer, &leitura.foraDaFaixa);
    } catch (...) {
        const QString error = describeException(std::current_exception());
        qCWarning(lcApp).noquote() << u"Erro ao extrair dados da imagem: "_s + error;
        leitura.falha = AnaliseLeitura::Falha::extracao;
        leitura.detalhe = error;
    }
    co_return leitura;
}
