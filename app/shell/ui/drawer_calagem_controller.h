#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

class QWidget;

// What the side menu's entries do. Each operation takes the home screen as
// its context. A registry or catalog entry runs a loop: the picker of the
// stored records, then the chosen record's form (or the empty form of the
// add button), then the picker again with a fresh list, until the picker is
// closed. Forms that are not part of the application yet are not offered.
class DrawerCalagemController {
public:
    void navSobrePage(QWidget* context);
    QCoro::Task<> reportarBugs(QWidget* context);
    QCoro::Task<> tenhoUmaDuvida(QWidget* context);
    void configurarRelatorio(QWidget* context);
    void onTapBackup(QWidget* context);

    QCoro::Task<> editCulturas(QWidget* context);
    QCoro::Task<> editProprietarios(QWidget* context);
    QCoro::Task<> editPropriedades(QWidget* context);
    QCoro::Task<> editSolicitantes(QWidget* context);
    QCoro::Task<> editCampos(QWidget* context);
    QCoro::Task<> editCalcarios(QWidget* context);
    QCoro::Task<> editAdubosSimplesQuimico(QWidget* context);
    QCoro::Task<> editAdubosSimplesOrganico(QWidget* context);
    QCoro::Task<> editFormulacoes(QWidget* context);
    QCoro::Task<> editExpotacaoNutrientes(QWidget* context);
    QCoro::Task<> editTabelasInterpretacao(QWidget* context);

    // The prepared message of the contact flows (bug report or question),
    // with the application's version, build, name and platform.
    static QString mensagemContato(bool bug);

private:
    QCoro::Task<> contato(QWidget* context, bool bug);
};
