#include "common/file_picker_app.h"

#include "common/platform.h"
#include "common/platform_channels.h"

using namespace Qt::StringLiterals;

QCoro::Task<std::optional<QString>> FilePickerApp::get(bool useAnyType)
{
    QVariantMap args;
    args.insert(u"allowMultiple"_s, false);
    args.insert(u"type"_s, useAnyType ? u"any"_s : u"custom"_s);
    if (!useAnyType) {
        QVariantList extensions;
        extensions.append(u"pdf"_s);
        args.insert(u"allowedExtensions"_s, extensions);
    }
    const QVariant answer = co_await Platform::invoke(PlatformChannels::kFilePicker, u"pickFiles"_s, args);
    const QVariantList files = answer.toList();
    if (files.isEmpty() || files.first().toString().isEmpty())
        co_return std::nullopt;
    co_return files.first().toString();
}
