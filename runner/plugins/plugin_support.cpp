/*
 * Helpers shared by the plug-ins: a maker of owner-only folders and a converter from type groups
 * to a Qt file-dialog filter string.
 */
#include "plugin_support.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QVariantMap>

bool makePrivateFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        return false;
    // Permissions are set only on the last folder of the path; parents created along the way keep
    // default permissions.
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString panelFilter(const QVariant& groups)
{
    QStringList filters;
    for (const QVariant& g : groups.toList()) {
        const QVariantMap group = g.toMap();
        // For example, {label: Images, extensions: [png, *]} gives "Images (*.png *)"; a group
        // without extensions is dropped even when it has a label.
        QStringList patterns;
        for (const QVariant& ext : group.value(QStringLiteral("extensions")).toList())
            patterns << (ext.toString() == QLatin1String("*") ? QStringLiteral("*") : QStringLiteral("*.") + ext.toString());
        const QString label = group.value(QStringLiteral("label")).toString();
        if (patterns.isEmpty())
            continue;
        filters << (label.isEmpty() ? patterns.join(QLatin1Char(' '))
                                    : QStringLiteral("%1 (%2)").arg(label, patterns.join(QLatin1Char(' '))));
    }
    return filters.join(QStringLiteral(";;"));
}
