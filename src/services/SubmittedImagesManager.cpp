/*
 * Keeps the submissions as one text, with commas between entries and bars between the fields of an
 * entry. Reading splits that text into imagesArray, writing appends to the array and saves the
 * whole of it, and lookups search the array in memory.
 */
#include "services/SubmittedImagesManager.h"

#include "settings/Config.h"

#include <algorithm>

namespace zepta {
namespace {

constexpr QChar BETWEEN_ENTRIES = u',';
constexpr QChar BETWEEN_FIELDS = u'|';

/// Never undone: an address means the same either way, and file names are only compared.
QString escaped(QString field)
{
    return field.replace(BETWEEN_ENTRIES, "%2C").replace(BETWEEN_FIELDS, "%7C");
}

} // namespace

SubmittedImagesManager::SubmittedImagesManager(SecureStore& store, FileSystem& files)
    : _stored(store, files, Config::SUBMITTED_IMAGES_ENC_FILE, Config::SUBMITTED_IMAGES_FILE)
{
}

void SubmittedImagesManager::read()
{
    if (const auto content = _stored.load())
        generateArray(*content);
}

void SubmittedImagesManager::write(const QString& imageName, const QString& drupalURL, const QString& drupalImageURL,
                                   const QString& drupalFileNID)
{
    // Escaping keeps a separator inside a value from splitting it: "a,b.jpg" is stored as
    // "a%2Cb.jpg". Lookups must escape the name in the same way to find it.
    const QStringList fields{escaped(imageName), escaped(drupalURL), escaped(drupalImageURL), escaped(drupalFileNID)};
    imagesArray << fields.join(BETWEEN_FIELDS);
    _stored.save(imagesArray.join(BETWEEN_ENTRIES));
}

void SubmittedImagesManager::generateArray(const QString& content)
{
    imagesArray = content.split(BETWEEN_ENTRIES);
}

bool SubmittedImagesManager::wasSubmitted(const QString& imageName) const
{
    const QString name = escaped(imageName);
    // A bare file name has no bar, so its first section is the whole entry and it matches too.
    return std::ranges::any_of(imagesArray,
                               [&](const QString& entry) { return entry.section(BETWEEN_FIELDS, 0, 0) == name; });
}

QString SubmittedImagesManager::field(const QString& imageName, int position) const
{
    // The bar at the end keeps "cat" from matching "cats|...". It also passes over bare names,
    // which have no fields to return.
    const QString start = escaped(imageName) + BETWEEN_FIELDS;
    const auto entry = std::ranges::find_if(imagesArray, [&](const QString& each) { return each.startsWith(start); });
    return entry == imagesArray.end() ? QString() : entry->section(BETWEEN_FIELDS, position, position);
}

} // namespace zepta
