#include "ui/SavedSettings.h"

#include <QSettings>

#include <cmath>

namespace zu {

namespace {
const QString kGroup = QStringLiteral("wbdict");

QString keyPath(const char *key) { return kGroup + '/' + QLatin1String(key); }
} // namespace

SavedSettings::SavedSettings(const QString &iniFile)
    : m_store(iniFile.isEmpty()
                  ? std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                QStringLiteral("varerir"))
                  : std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

SavedSettings::~SavedSettings() = default;
SavedSettings::SavedSettings(SavedSettings &&) noexcept = default;
SavedSettings &SavedSettings::operator=(SavedSettings &&) noexcept = default;

bool SavedSettings::isSecondMeaning(const QString &stored)
{
    bool ok = false;
    const double value = stored.trimmed().toDouble(&ok);
    return ok && !std::isnan(value) && value != 0.0;
}

bool SavedSettings::choice(const char *key) const
{
    return isSecondMeaning(m_store->value(keyPath(key), QStringLiteral("0")).toString());
}

void SavedSettings::setChoice(const char *key, int index)
{
    m_store->setValue(keyPath(key), QString::number(index));
    m_store->sync();
}

int SavedSettings::number(const char *key) const
{
    bool ok = false;
    const int value = m_store->value(keyPath(key)).toString().trimmed().toInt(&ok);
    return ok ? value : 0;
}

QString SavedSettings::lookupBase() const
{
    const QString base = m_store->value(keyPath(kLookupBase)).toString().trimmed();
    return base.isEmpty() ? QString::fromLatin1(kDefaultLookupBase) : base;
}

} // namespace zu
