#include "farm/analise_repository.h"

#include "common/app_error.h"
#include "common/file_picker_app.h"
#include "common/image_picker_app.h"
#include "common/logging.h"
#include "common/repository_guard.h"
#include "common/scanner_app.h"
#include "farm/ai_service_http.h"
#include "farm/analise_resposta.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"

using namespace Qt::StringLiterals;

QList<AnaliseApi> AnaliseRepository::select(std::optional<qint64> idCampo) const
{
    return RepositoryGuard::run(u"Erro ao listar análises"_s, QList<AnaliseApi>(), [&] {
        QString sql = u"SELECT * FROM "_s + quoteIdentifier(m_table);
        QVariantList args;
        if (idCampo) {
            sql += u" WHERE id_campo = ?"_s;
            args << *idCampo;
        }
        QList<AnaliseApi> list;
        for (const QVariantMap& row : SqlService::select(sql, args))
            list.append(AnaliseApi::fromMap(row));
        return list;
    });
}

QList<AnaliseApi> AnaliseRepository::selectParaAdubacao() const { return select(); }

std::optional<AnaliseApi> AnaliseRepository::selectApiById(qint64 id) const
{
    return RepositoryGuard::run(u"Erro ao ler análise"_s, std::optional<AnaliseApi>(), [&] {
        const auto rows = SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(m_table) + u" WHERE id = ?"_s, {id});
        return rows.isEmpty() ? std::optional<AnaliseApi>() : AnaliseApi::fromMap(rows.first());
    });
}

bool AnaliseRepository::insertApi(AnaliseApi& analise) const
{
    return RepositoryGuard::run(u"Erro ao salvar análise"_s, false, [&] {
        analise.id = SqlService::insert(m_table, analise.toMap());
        return true;
    });
}

bool AnaliseRepository::deleteApi(const AnaliseApi& analise) const
{
    return RepositoryGuard::run(u"Erro ao excluir análise"_s, false, [&] {
        return analise.id ? SqlService::deleteById(m_table, *analise.id) : false;
    });
}

QCoro::Task<AnaliseLeitura> AnaliseRepository::selectByCamera() const
{
    ScannerApp scanner;
    const std::optional<QString> path = co_await scanner.scanCamera();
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
        leitura.falha = AnaliseLeitura::Falha::envio;
        leitura.detalhe = *reply.error;
        co_return leitura;
    }
    if (!reply.answer)
        co_return leitura;
    try {
        leitura.analise = AnaliseResposta::ler(*reply.answer);
    } catch (...) {
        const QString error = describeException(std::current_exception());
        qCWarning(lcApp).noquote() << u"Erro ao extrair dados da imagem: "_s + error;
        leitura.falha = AnaliseLeitura::Falha::extracao;
        leitura.detalhe = error;
    }
    co_return leitura;
}
