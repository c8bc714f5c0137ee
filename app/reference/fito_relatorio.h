#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// The government's reports of the phytosanitary registry: a weed report, asked
// for when the pest's most frequent product class is exactly "Herbicida", and a
// pest report otherwise. Their addresses, and the name the report is kept under.
namespace FitoRelatorio {

enum class Tipo { plantaDaninha, praga };

// Which report a pest's most frequent class asks for.
Tipo tipoPara(const QString& classe);

// The report's address on `host` (scheme, host and optional port). The values
// are percent-encoded as query values; the report's own items carry no "=".
QUrl endereco(const QString& host, Tipo tipo, const QString& nomeCientifico, const QString& codCultura);

// The file name of a report: "<crop>-<scientific name>.pdf" with only letters,
// digits, "-", "_" and "." kept (every other character becomes "_"), never
// starting with ".", at most kMaxNome characters. The names come from the
// downloaded registry, so nothing in them may reach another folder.
inline constexpr int kMaxNome = 120;
QString nomeArquivo(const QString& cultura, const QString& nomeCientifico);

// `folder` + "/" + `nome` when that path lies directly inside the folder; nothing otherwise.
std::optional<QString> caminhoDentro(const QString& folder, const QString& nome);

} // namespace FitoRelatorio
