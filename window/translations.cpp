#include "window/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSet>
#include <QTranslator>

namespace window {
namespace {

constexpr const char* kCatalogues = ":/translations";

bool Install(QCoreApplication& application, const QString& name, const QString& directory) {
  auto* translator = new QTranslator(&application);
  if (!translator->load(QLocale(), name, QStringLiteral("_"), directory)) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

// "tangentlab_ru.qm" is the catalogue "tangentlab" in Russian: each name once, whatever its languages.
QSet<QString> CatalogueNames() {
  QSet<QString> names;
  for (const QString& file : QDir(QString::fromLatin1(kCatalogues)).entryList({QStringLiteral("*.qm")}, QDir::Files)) {
    names.insert(file.section(QLatin1Char('_'), 0, 0));
  }
  return names;
}

}  // namespace

void LoadTranslations(QCoreApplication& application) {
  // Qt's own texts, from the translations the system ships with Qt.
  Install(application, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  for (const QString& name : CatalogueNames()) Install(application, name, QString::fromLatin1(kCatalogues));
}

QString Translated(const form::Text& text) {
  // Qt looks a context up by a terminated string; a view need not be one.
  const QByteArray context(text.context.data(), static_cast<qsizetype>(text.context.size()));
  const QByteArray source(text.source.data(), static_cast<qsizetype>(text.source.size()));
  return QCoreApplication::translate(context.constData(), source.constData());
}

std::string TranslatedUtf8(const form::Text& text) { return Translated(text).toStdString(); }

}  // namespace window
