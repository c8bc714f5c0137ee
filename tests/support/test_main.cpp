#include <gtest/gtest.h>

#include "common/api_token.h"
#include "shell/auth/sessao_usuario.h"
#include "shell/table_readers.h"
#include "support/fake_credential_store.h"

#include <engine/engine_application.h>

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // No test reaches a real tile server: maps show their grid unless a test
    // serves tiles itself.
    qputenv("GLEBORA_MAP_TILE_URL", "");
    // Tests read their texts in Portuguese unless they choose otherwise.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // The engine's application object, so exceptions out of event handlers are caught as in the product.
    engine::EngineApplication app(argc, argv);
    // No test ever reaches the desktop's own credential store.
    FakeCredentialStore::install();
    // As start-up does: requests carry the stored session's token, and a
    // backup import reads its rows with the records' readers.
    ApiToken::install(&SessaoUsuario::bearerToken);
    registerTableReaders();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
