#include "reference/documento_vazio_sanitario.h"

using namespace Qt::StringLiterals;

const QList<DocumentoVazioSanitario>& DocumentoVazioSanitario::todos()
{
    // The 2024/2025 file ends in "-2025" and the 2025/2026 one in "-2026",
    // while 2023/2024 ends in "-2023": the names the files carry.
    static const QList<DocumentoVazioSanitario> list{
        {u"Portaria 2023/2024"_s, u"assets/others/estados-cidades-vazio-2023.json"_s, u"SOJA - 2023/2024"_s,
         u"PORTARIA SDA/MAPA Nº 892, DE 18 DE SETEMBRO DE 2023"_s,
         u"Publicado em: 20/09/2023 | Edição: 180 | Seção: 1 | Página: 8"_s},
        {u"Portaria 2024/2025"_s, u"assets/others/estados-cidades-vazio-2025.json"_s, u"SOJA - 2024/2025"_s,
         u"PORTARIA SDA/MAPA Nº 1.111, DE 13 DE MAIO DE 2024"_s,
         u"Publicado em: 15/05/2024 | Edição: 93 | Seção: 1 | Página: 6"_s},
        {u"Portaria 2025/2026"_s, u"assets/others/estados-cidades-vazio-2026.json"_s, u"SOJA - 2025/2026"_s,
         u"PORTARIA SDA/MAPA Nº 1.271, DE 30 DE ABRIL DE 2025"_s,
         u"Publicado em: 05/05/2025 | Edição: 82 | Seção: 1 | Página: 5"_s},
    };
    return list;
}

QString DocumentoVazioSanitario::assetPadrao() { return u"assets/others/estados-cidades-vazio-2026.json"_s; }

QString DocumentoVazioSanitario::assetEstados() { return u"assets/others/estados-cidades.json"_s; }
