#pragma once

#include "calibration/calibracao_calcario_bandeja_repository.h"
#include "calibration/plantadeira_repository.h"
#include "db/sql_service.h"
#include "kit/confirm_dialog.h"
#include "kit/snack_bar_app.h"

#include "kit/kit_fixture.h"
#include "support/fake_platform.h"
#include "support/temp_database.h"

#include <QPushButton>

// The record forms' tests: a window with a page stack over a database of its
// own, texts in Portuguese, and a few stored records to open forms on.
class FormsFixture : public KitFixture {
protected:
    void SetUp() override
    {
        temp.open();
        KitFixture::SetUp();
    }

    QString snack() const
    {
        SnackMessage* m = SnackBarApp::current(window);
        return m ? m->text() : QString();
    }
    // The question shown now, if any.
    ConfirmDialog* question() const
    {
        for (ConfirmDialog* d : window->findChildren<ConfirmDialog*>())
            if (d->isVisible())
                return d;
        return nullptr;
    }
    static qint64 count(const QString& table)
    {
        return SqlService::select(QStringLiteral("SELECT COUNT(*) AS n FROM ") + table)
            .first()
            .value(QStringLiteral("n"))
            .toLongLong();
    }

    // Tray 50 × 50 cm, 8 km/h, 4,000 kg/ha wanted, three masses; no results.
    static CalibracaoCalcarioBandejaApi storedTray()
    {
        CalibracaoCalcarioBandejaApi bandeja;
        bandeja.uuid = QStringLiteral("00000000-0000-4000-8000-0000000000b1");
        bandeja.equipamento = QStringLiteral("Distribuidor");
        bandeja.largura = 50;
        bandeja.comprimento = 50;
        bandeja.velocidade = 8;
        bandeja.dosagem = 4000;
        bandeja.pesos = {100, 120, 110};
        CalibracaoCalcarioBandejaRepository().insertApi(bandeja);
        return bandeja;
    }
    // Driving gears 24 and 18, driven 36.
    static PlantadeiraApi storedSeeder()
    {
        PlantadeiraApi plantadeira;
        plantadeira.uuid = QStringLiteral("00000000-0000-4000-8000-0000000000b3");
        plantadeira.nome = QStringLiteral("Plantadeira");
        plantadeira.fabricante = QStringLiteral("Outro");
        plantadeira.motora = {24, 18};
        plantadeira.movida = {36};
        PlantadeiraRepository().insertApi(plantadeira);
        return plantadeira;
    }

    FakePlatform platform;
    TempDatabase temp;
};
