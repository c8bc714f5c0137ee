/*
 * Opens the platform file picker through a channel call for a single file, and remembers the
 * folder of the file chosen.
 */
#include "common/file_picker_app.h"

#include "common/platform.h"
#include "common/platform_channels.h"

using namespace Qt::StringLiterals;

QCoro::Task<std::optional<QString>> FilePickerApp::get(bool useAnyType, FilePanels::Kind offered)
{
    QVariantMap args;
    args.insert(u"allowMultiple"_s, false);
    args.insert(u"type"_s, useAnyType ? u"any"_s : u"custom"_s);
    // When any type is not allowed, PDF is enforced twice: by allowedExtensions and by the
    // PDF-only filter list.
    if (!useAnyType) {
        QVariantList extensions;
        extensions.append(u"pdf"_s);
        args.insert(u"allowedExtensions"_s, extensions);
    }
    const QVariantList filters = useAnyType ? FilePanels::filters(offered, true) : FilePanels::filters(FilePanels::Kind::Pdf, false);
    args.insert(u"filters"_s, filters);
    const QString startFolder = co_await FilePanels::startFolder();
    args.insert(u"initialDirectory"_s, startFolder);
    const QVariant answer = co_await Platform::invoke(PlatformChannels::kFilePicker, u"pickFiles"_s, args);
    const QVariantList files = answer.toList();
    // An empty answer list or an empty first path counts as a cancel, so no folder is remembered.
    if (files.isEmpty() || files.first().toString().isEmpty())
        co_return std::nullopt;
    const QString chosen = files.first().toString();
    co_await FilePanels::remember(chosen);
    co_return chosen;
}
