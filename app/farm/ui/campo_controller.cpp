/*
 * Holds the field editor's state and the steps that change it: picking or registering an owner and
 * a property, marking or removing the perimeter on a map, validating, saving and deleting. The
 * editing steps change `campo`, `proprietario` or the area text and emit `changed` for the form to
 * redraw. Nothing reaches the database until saveCampo or deleteCampo. Coroutine steps hold a
 * QPointer to the controller and stop after an awaited page if it was destroyed meanwhile. The
 * owner sits beside the field and is kept in step with the property: a new owner drops the
 * property, and a chosen property brings its owner.
 */
#include "farm/ui/campo_controller.h"

#include "common/double_format.h"
#include "common/logging.h"
#include "common/repository_guard.h"
#include "common/ui/nav.h"
#include "common/uuid_generate.h"
#include "db/ui/select_picker.h"
#include "farm/campo_repository.h"
#include "farm/geodesia.h"
#include "farm/select_repository_farm.h"
#include "farm/ui/marcar_poligono_mapa.h"
#include "farm/ui/propriedade_page.h"
#include "farm/ui/proprietario_page.h"
#include "kit/form_flow.h"
#include "kit/modal_confirm_action.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

CampoController::CampoController(QObject* parent) : QObject(parent) {}

void CampoController::initController(const std::optional<CampoApi>& record)
{
    if (!record) {
        // A new field starts empty with its own uuid; the name and area texts are left untouched
        // and no `changed` is emitted.
        campo = CampoApi();
        campo.uuid = UuidGenerate::newUuidV4();
        return;
    }
    campo = *record;
    // If the re-read returns nothing and the repository reports no failure, the passed record is
    // kept without a message.
    if (record->id) {
        if (std::optional<CampoApi> fresh = CampoRepository().selectApiById(*record->id))
            campo = *fresh;
        else if (RepositoryGuard::lastFailure()) // logged by the repository
            if (const AppLocalizations* texts = LocalizationScope::instance().catalogue().get())
                emit falha(texts->registroErroCarregar());
    }
    // Reset first so that a record without a property leaves no owner from an earlier call.
    proprietario.reset();
    if (record->propriedade)
        proprietario = record->propriedade->proprietario;
    nome.setText(record->nome);
    // Three decimals here, while an area computed from a perimeter is written with two.
    area.setText(record->area ? DoubleFormat::toFormatWithThreeDecimals(*record->area) : QString());
    emit changed();
}

QCoro::Task<> CampoController::setProprietario(QWidget* page)
{
    QPointer<CampoController> self(this);
    SelectRepository::RecordArgs args;
    // Passes the current owner's id as the selected one to the picker's query.
    if (proprietario)
        args.idSelected = proprietario->id;
    const std::optional<ProprietarioApi> chosen =
        co_await pickOne<ProprietarioApi>(page, SelectRepository::selectProprietario(args));
    if (!self || !chosen)
        co_return;
    proprietario = *chosen;
    // The property chosen before may belong to the earlier owner, so it is dropped.
    campo.propriedade.reset();
    emit changed();
}

void CampoController::deleteProprietario()
{
    proprietario.reset();
    campo.propriedade.reset();
    emit changed();
}

QCoro::Task<> CampoController::cadastraProprietario(QWidget* page)
{
    QPointer<CampoController> self(this);
    InputStyle::releaseFocus();
    const std::optional<ProprietarioApi> novo = co_await Nav::push<ProprietarioApi>(page, new ProprietarioPage);
    if (!self)
        co_return;
    // Closing the registration page without saving keeps the earlier owner, but `changed` is still
    // emitted.
    if (novo)
        proprietario = *novo;
    emit changed();
}

QCoro::Task<> CampoController::setPropriedade(QWidget* page)
{
    QPointer<CampoController> self(this);
    SelectRepository::PropriedadeArgs args;
    // The query gets the chosen owner's id and the current property's id, when each exists.
    if (proprietario)
        args.idProprietario = proprietario->id;
    if (campo.propriedade)
        args.idSelected = campo.propriedade->id;
    const std::optional<PropriedadeApi> chosen =
        co_await pickOne<PropriedadeApi>(page, SelectRepository::selectPropriedade(args));
    if (!self || !chosen)
        co_return;
    campo.propriedade = *chosen;
    // Choosing a property also replaces the owner with that property's owner.
    proprietario = chosen->proprietario;
    emit changed();
}

void CampoController::deletePropriedade()
{
    campo.propriedade.reset();
    emit changed();
}

QCoro::Task<> CampoController::cadastraPropriedade(QWidget* page)
{
    QPointer<CampoController> self(this);
    InputStyle::releaseFocus();
    std::optional<PropriedadeApi> nova;
    // The new property is prefilled with the owner only when that owner is stored (has an id);
    // otherwise the page gets no record.
    if (proprietario && proprietario->id) {
        nova = PropriedadeApi();
        nova->uuid = UuidGenerate::newUuidV4();
        nova->proprietario = proprietario;
    }
    const std::optional<PropriedadeApi> saved = co_await Nav::push<PropriedadeApi>(page, new PropriedadePage(nova));
    if (!self)
        co_return;
    if (saved) {
        campo.propriedade = *saved;
        proprietario = saved->proprietario;
    }
    emit changed();
}

QCoro::Task<> CampoController::deletePoligono(QWidget* page)
{
    QPointer<CampoController> self(this);
    // Passes nullopt for both the title and the question.
    const std::optional<QString> wording; // the default title and question
    const std::optional<bool> confirmed = co_await ModalConfirmAction::confirmDelete(page, wording, wording);
    if (!self || !confirmed.value_or(false))
        co_return;
    campo.perimetro.reset(); // the area it gave stays
    emit changed();
}

QCoro::Task<> CampoController::marcarPoligono(QWidget* page)
{
    QPointer<CampoController> self(this);
    InputStyle::releaseFocus();
    // Copies with the order and coordinates only: every stored point, edge
    // mid-points included, comes back to the map as a vertex.
    QList<GeoPos> inicio;
    if (campo.perimetro)
        for (const GeoPos& p : campo.perimetro->pontos) {
            GeoPos c(p.lat, p.lng);
            c.ordem = p.ordem;
            c.ativo = true;
            c.principal = true;
            inicio.append(c);
        }
    QWidget* mapa = new MarcarPoligonoMapa(inicio);
    const std::optional<QList<GeoPos>> pontos = co_await Nav::push<QList<GeoPos>>(page, mapa);
    if (!self || !pontos)
        co_return;
    aplicarPerimetro(*pontos);
}

void CampoController::aplicarPerimetro(const QList<GeoPos>& pontos)
{
    // Each call builds a fresh perimeter with a new uuid, so the stored perimeter's identity is
    // not carried over.
    PerimetroApi perimetro(UuidGenerate::newUuidV4());
    for (qsizetype i = 0; i < pontos.size(); ++i) {
        GeoPos p = pontos[i];
        // Ids are cleared since the points now belong to the new perimeter, and the order becomes
        // the list position: points at indexes 0, 1, 2 get order 1, 2, 3 whatever order they had.
        p.id.reset();
        p.idPerimetro.reset();
        p.ordem = i + 1;
        if (p.uuid.isEmpty())
            p.uuid = UuidGenerate::newUuidV4();
        perimetro.pontos.append(p);
    }
    campo.perimetro = perimetro;
    // Same threshold as showsThumbnail: four corners of a square yield an area, while a triangle
    // of three points keeps the typed area.
    if (pontos.size() > 3) {
        try {
            const double hectares = funAreaPolygon(pontos);
            campo.area = hectares;
            area.setText(DoubleFormat::toFormatWithTwoDecimals(hectares));
        } catch (const CoordenadaForaDaFaixa& e) {
            // The map never hands back such a point; the typed area stays.
            qCWarning(lcApp).noquote() << e.message();
        }
    }
    emit changed();
}

bool CampoController::showsThumbnail() const { return campo.perimetro && campo.perimetro->pontos.size() > 3; }

// Checks run in form order and only the first failure is returned: owner, property, name, then
// area, where a missing area or an area of exactly 0 fails.
std::optional<QString> CampoController::firstFailure(const AppLocalizations& texts) const
{
    if (!proprietario)
        return texts.campoErroInformeProprietario();
    if (!campo.propriedade)
        return texts.campoErroInformePropriedade();
    if (campo.nome.isEmpty())
        return texts.informeONome();
    if (!campo.area || *campo.area == 0)
        return texts.campoErroInformeArea();
    return std::nullopt;
}

QCoro::Task<> CampoController::saveCampo(QWidget* page)
{
    QPointer<QWidget> shown(page);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts || !FormFlow::passes(page, firstFailure(*texts)))
        co_return;
    // A field saved from the editor is stored as the user's own: the default flag, the i18n key
    // and the base code are cleared.
    campo.isDefault = false;
    campo.i18nKey = QString();
    campo.baseCode = QString();
    if (!CampoRepository().insert(campo)) {
        FormFlow::writeFailed(shown);
        co_return; // the form stays as it is
    }
    FormFlow::closeWith(shown, campo);
}

QCoro::Task<> CampoController::deleteCampo(QWidget* page)
{
    QPointer<QWidget> shown(page);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    const QString subtitle = texts ? texts->campoConfirmarExclusaoSubtitulo() : QString();
    const bool confirmed = co_await FormFlow::confirmDelete(page, subtitle);
    if (!confirmed)
        co_return;
    // A field never stored (no id) has no row to delete, so the page just closes.
    if (campo.id && !CampoRepository().deleteFromAllRegister(campo)) {
        FormFlow::writeFailed(shown);
        co_return;
    }
    FormFlow::close(shown);
}
