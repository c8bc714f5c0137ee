#pragma once

#include "common/text_editing_controller.h"
#include "farm/campo_api.h"
#include "farm/proprietario_api.h"

#include <QObject>
#include <qcoro/qcorotask.h>

#include <optional>

class AppLocalizations;
class QWidget;

// The field editor's state: the field, the owner chosen beside it (a field
// row stores only its property) and the typed name and area.
class CampoController : public QObject {
    Q_OBJECT
public:
    explicit CampoController(QObject* parent = nullptr);

    CampoApi campo;
    std::optional<ProprietarioApi> proprietario;
    TextEditingController nome;
    TextEditingController area;

    // No record: a new field. A record without id is used as it is; one with
    // an id is read again (the given one when its row is gone, or with
    // `falha` when it cannot be read).
    void initController(const std::optional<CampoApi>& record);

    QCoro::Task<> setProprietario(QWidget* page);
    void deleteProprietario();
    QCoro::Task<> cadastraProprietario(QWidget* page);
    QCoro::Task<> setPropriedade(QWidget* page);
    void deletePropriedade();
    QCoro::Task<> cadastraPropriedade(QWidget* page);
    void setNome(const QString& text) { campo.nome = text; }
    void setArea(double value) { campo.area = value; }
    QCoro::Task<> deletePoligono(QWidget* page);
    // Opens the map with the perimeter's points; what it returns becomes the
    // new perimeter (written only when the field is saved).
    QCoro::Task<> marcarPoligono(QWidget* page);
    // The points the map returned: numbered from 1, each given a uuid, and,
    // for more than three points, the field's area and its text.
    void aplicarPerimetro(const QList<GeoPos>& pontos);

    // The editor shows the thumbnail only for more than three points.
    bool showsThumbnail() const;

    std::optional<QString> firstFailure(const AppLocalizations& texts) const;
    QCoro::Task<> saveCampo(QWidget* page);
    QCoro::Task<> deleteCampo(QWidget* page);

signals:
    void changed();
    // The field could not be read again as stored: the message to show (the
    // form keeps the field as it was listed).
    void falha(const QString& mensagem);
};
