#include "update/UpdateServer.h"

#include "settings/SettingsBinder.h"

#include <QSettings>

namespace {
// The deployment sets the real server in the settings store; this address only names the
// shape of one (the ".invalid" domain never resolves).
constexpr char kDefaultBaseUrl[] = "http://VantroUpdate:vantrob2026@update.vantrobe.invalid";
} // namespace

UpdateServer UpdateServer::configured() {
    const QSettings settings(SettingsStore::kOrganization, SettingsStore::kApplication);
    const QString stored = settings.value(QStringLiteral("Update/ServerUrl")).toString().trimmed();
    return {stored.isEmpty() ? QLatin1String(kDefaultBaseUrl) : stored,
            settings.value(QStringLiteral("Update/CertificateAuthorities")).toString().trimmed()};
}

QString UpdateServer::file(const char* path) const {
    QString base = baseUrl;
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + QLatin1String(path);
}
