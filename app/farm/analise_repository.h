#pragma once

#include "db/record_list.h"
#include "farm/analise_api.h"

#include "common/en_file_type.h"
#include "farm/campo_repository.h"

#include <QList>
#include <QString>
#include <qcoro/qcorotask.h>

// What reading a laboratory report gives: an unsaved analysis, nothing (no
// file chosen, or a reply without an answer), or a failure of the request
// (`envio`) or of reading the answer (`extracao`) with its detail.
struct AnaliseLeitura {
    enum class Falha { nenhuma, envio, extracao };
    std::optional<AnaliseApi> analise;
    Falha falha = Falha::nenhuma;
    QString detalhe;
    // Keys of the answer whose values lay outside their range and were left empty.
    QStringList foraDaFaixa;
};

class AnaliseRepository {
public:
    explicit AnaliseRepository(QString table = QStringLiteral("tb_analise")) : m_table(std::move(table)) {}

    // Every analysis, or only the field's; in row order.
    RecordList<AnaliseApi> select(std::optional<qint64> idCampo = std::nullopt) const;
    // The same as the analyses list shows them: their fields without the
    // outlines (most of the cost of a long list), so an analysis the list
    // opens is read again whole (selectById).
    RecordList<AnaliseApi> selectLista() const;
    RecordList<AnaliseApi> selectParaAdubacao() const;
    std::optional<AnaliseApi> selectApiById(qint64 id) const;
    // The same, but a failed read throws (so a caller tells it from an
    // analysis that is gone).
    std::optional<AnaliseApi> selectById(qint64 id) const;
    // The analyses with these ids, with their links, in a fixed number of statements.
    RecordList<AnaliseApi> selectByIds(const QList<qint64>& ids) const;
    bool insertApi(AnaliseApi& analise) const;
    // The analysis row only; true when it went.
    bool deleteApi(const AnaliseApi& analise) const;

    // A report read by the AI service: scanned, an image from the pictures,
    // or a PDF file. Nothing is written; the analysis opens in the form.
    QCoro::Task<AnaliseLeitura> selectByCamera() const;
    QCoro::Task<AnaliseLeitura> selectByGallery() const;
    QCoro::Task<AnaliseLeitura> selectByStorage() const;
    QCoro::Task<AnaliseLeitura> selectByMidia(QString path, EnFileType kind) const;
    // Reads the rows (or import objects) and loads their requesters,
    // properties, fields and extractors in one batch each.
    RecordList<AnaliseApi> fromRows(const QList<QVariantMap>& rows,
                               CampoRepository::Contorno contorno = CampoRepository::Contorno::ler) const;

private:
    QString m_table;
};
