/*
 * Wraps one QSettings store, owned through a unique_ptr, and reads and writes keys under the group
 * wbdict. Every setter syncs at once, and readers are lenient: unparsable values fall back to the
 * first meaning, to 0, to the default target times or to the built-in dictionary address.
 */
#include "ui/SavedSettings.h"

#include <QSettings>
#include <QUrl>

#include <cmath>

namespace zu {

namespace {
const QString kGroup = QStringLiteral("wbdict");

// The group, a slash, then the key, for example wbdict/bihuayes.
QString keyPath(const char *key) { return kGroup + '/' + QLatin1String(key); }
} // namespace

SavedSettings::SavedSettings(const QString &iniFile)
    : m_store(iniFile.isEmpty()
                  ? std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                QStringLiteral("varerir"))
                  : std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

// Defined here, where QSettings is complete, as unique_ptr's deleter needs.
SavedSettings::~SavedSettings() = default;
SavedSettings::SavedSettings(SavedSettings &&) noexcept = default;
SavedSettings &SavedSettings::operator=(SavedSettings &&) noexcept = default;

bool SavedSettings::isSecondMeaning(const QString &stored)
{
    bool ok = false;
    // Example: " 1 " and "2.5" give true; "0", "0.0" and "abc" give false.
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

bool SavedSettings::isWebAddress(const QString &base)
{
    const QUrl url(base.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // The scheme is compared lower-cased, so HTTPS is accepted; text that StrictMode cannot parse
    // gives an invalid URL and is refused.
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

QString SavedSettings::storedLookupBase() const
{
    return m_store->value(keyPath(kLookupBase)).toString().trimmed();
}

int SavedSettings::number(const char *key) const
{
    bool ok = false;
    // A decimal such as 12.5 fails toInt and reads as 0.
    const int value = m_store->value(keyPath(key)).toString().trimmed().toInt(&ok);
    return ok ? value : 0;
}

practice::TargetTimes SavedSettings::targetTimes() const
{
    practice::TargetTimes targets;
    // Only positive stored numbers replace a default; zero, negative or unparsable ones leave it.
    for (const auto &[key, target] : {std::pair{kTargetKey, &targets.keyMs}, std::pair{kTargetRoot, &targets.rootMs},
                                      std::pair{kTargetCharacter, &targets.characterMs},
                                      std::pair{kTargetPhrase, &targets.phraseMs}})
        if (const int ms = number(key); ms > 0)
            *target = ms;
    return targets;
}

QString SavedSettings::text(const char *key) const { return m_store->value(keyPath(key)).toString(); }

void SavedSettings::setText(const char *key, const QString &value)
{
    m_store->setValue(keyPath(key), value);
    m_store->sync();
}

QString SavedSettings::lookupBase() const
{
    const QString base = storedLookupBase();
    return isWebAddress(base) ? base : QString::fromLatin1(kDefaultLookupBase);
}

QString SavedSettings::rejectedLookupBase() const
{
    const QString base = storedLookupBase();
    // Empty both when nothing is stored and when the stored address is accepted.
    return base.isEmpty() || isWebAddress(base) ? QString() : base;
}

} // namespace zu
