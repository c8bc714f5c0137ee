/*
 * Loads the field list and opens the pages reached from it. initController reads every field from
 * the repository, sorts them by name and emits changed. addCampo and onTapNavCampo each open a
 * page through FormFlow and reload the list once that page closes.
 */
#include "farm/ui/campos_controller.h"

#include "common/item_modal.h"
#include "farm/campo_repository.h"
#include "farm/ui/campo_detalhe_page.h"
#include "farm/ui/campo_page.h"
#include "kit/form_flow.h"

#include <QPointer>

#include <algorithm>

CamposController::CamposController(QObject* parent) : QObject(parent) {}

void CamposController::initController()
{
    RecordList<CampoApi> list = CampoRepository().select();
    // The stable sort keeps the repository's order among fields with equal names.
    std::stable_sort(list.begin(), list.end(),
                     [](const CampoApi& a, const CampoApi& b) { return utf16Less(a.nome, b.nome); });
    campos = std::move(list);
    emit changed();
}

QCoro::Task<> CamposController::addCampo(QWidget* page)
{
    // Through the QPointer, the reload does nothing if the controller is destroyed while the
    // opened page is still showing.
    QPointer<CamposController> self(this);
    const std::function<void()> reload = [self] {
        if (self)
            self->initController();
    };
    QWidget* editor = new CampoPage;
    co_await FormFlow::openThenReload(page, editor, reload);
}

QCoro::Task<> CamposController::onTapNavCampo(QWidget* page, const CampoApi& campo)
{
    // The field's detail page (its analyses, fertilizations and evolution;
    // the editor is one tap further).
    QPointer<CamposController> self(this);
    const std::function<void()> reload = [self] {
        if (self)
            self->initController();
    };
    QWidget* detail = new CampoDetalhePage(campo);
    co_await FormFlow::openThenReload(page, detail, reload);
}
