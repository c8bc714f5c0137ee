#pragma once

#include "db/record_list.h"
#include "farm/campo_api.h"

#include <QList>
#include <QString>

class CampoRepository {
public:
    explicit CampoRepository(QString table = QStringLiteral("tb_campo")) : m_table(std::move(table)) {}

    std::optional<CampoApi> selectApiById(qint64 id) const;
    // Whether a read takes the fields' outlines (the perimeter with its
    // points); a field read without it is for showing only, never for a save.
    enum class Contorno { ler, deixar };
    // The fields with these ids, fully loaded, in a fixed number of statements.
    RecordList<CampoApi> selectByIds(const QList<qint64>& ids, Contorno contorno = Contorno::ler) const;
    // Every field, fully loaded.
    RecordList<CampoApi> select() const;
    // The fields whose property exists and has an existing owner, narrowed
    // to the owner and to the property when given.
    RecordList<CampoApi> selectApi(std::optional<qint64> idPropriedade = std::nullopt,
                              std::optional<qint64> idProprietario = std::nullopt) const;
    // Saves the perimeter (when it has points) and the field, all or nothing,
    // then replaces `campo` with the field as read back.
    bool insert(CampoApi& campo) const;
    // The field with its analyses and samplings (one level deep), all or nothing.
    bool deleteFromAllRegister(const CampoApi& campo) const;

    // Reads the rows and loads their properties (with owners) and perimeters
    // (with points) in one batch each.
    RecordList<CampoApi> fromRows(const QList<QVariantMap>& rows, Contorno contorno = Contorno::ler) const;

private:
    QString m_table;
};
