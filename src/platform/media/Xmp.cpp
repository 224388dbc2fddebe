/*
 * Turns properties into an XMP packet for a JPEG file, and reads them back. Writing builds the
 * packet as XML, puts the identifier before it and leaves its place in the file to
 * withApp1Segment(). Reading finds that segment, cuts the meta element out of it and walks through
 * its descriptions. The writer puts each name into Dublin Core, while the reader returns bare
 * local names, so equal names from two namespaces come back as two entries.
 */
#include "platform/media/Xmp.h"

#include "platform/media/JpegSegments.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace zepta {
namespace {

// The zero byte belongs to the identifier: 28 characters and the zero make 29. Without the
// explicit length, the view would end before it.
constexpr QByteArrayView IDENTIFIER("http://ns.adobe.com/xap/1.0/\0", 29);
constexpr QByteArrayView OPENING_TAG = R"(<x:xmpmeta xmlns:x="adobe:ns:meta/")";
constexpr QByteArrayView CLOSING_TAG = "</x:xmpmeta>";
constexpr QLatin1String META("adobe:ns:meta/");
constexpr QLatin1String RDF("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
constexpr QLatin1String DUBLIN_CORE("http://purl.org/dc/elements/1.1/");

void startElement(QXmlStreamWriter& xml, const QString& space, const QString& prefix, const QString& name)
{
    xml.writeNamespace(space, prefix);
    xml.writeStartElement(space, name);
}

void writeProperty(QXmlStreamWriter& xml, const XmpProperty& property)
{
    xml.writeStartElement(DUBLIN_CORE, property.name);
    if (const auto* items = std::get_if<QStringList>(&property.value)) {
        xml.writeStartElement(RDF, "Seq");
        for (const QString& item : *items)
            xml.writeTextElement(RDF, "li", item);
        xml.writeEndElement();
    } else {
        xml.writeCharacters(std::get<QString>(property.value));
    }
    xml.writeEndElement();
}

QByteArray packet(const std::vector<XmpProperty>& properties)
{
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.writeProcessingInstruction("xpacket", "begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"");
    startElement(xml, META, "x", "xmpmeta");
    xml.writeCharacters({}); // Closes the opening tag, which readers look for with its one declaration.
    startElement(xml, RDF, "rdf", "RDF");
    xml.writeStartElement(RDF, "Description");
    xml.writeAttribute(RDF, "about", "");
    // The start tag is still open here, so the declaration lands on the description and serves all
    // properties inside it.
    xml.writeNamespace(DUBLIN_CORE, "dc");
    for (const XmpProperty& property : properties)
        writeProperty(xml, property);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeProcessingInstruction("xpacket", "end=\"w\"");
    return text;
}

QByteArray metaElement(QByteArrayView segment)
{
    // Both offsets count from the start of the segment, so the tail is cut off before the head.
    // Without either tag the result is empty.
    const qsizetype begin = segment.indexOf(OPENING_TAG);
    const qsizetype end = begin < 0 ? -1 : segment.indexOf(CLOSING_TAG, begin);
    return end < 0 ? QByteArray() : segment.first(end + CLOSING_TAG.size()).sliced(begin).toByteArray();
}

/// Reads a property element to its end.
XmpProperty readProperty(QXmlStreamReader& xml)
{
    // Taken first, because the reader's name changes with the next token.
    const QString name = xml.name().toString();
    QString text;
    QStringList items;
    // Counts the open elements, the property itself included: a list container raises it to 2, and
    // its end takes it back to 1. List items leave it alone, since readElementText() also consumes
    // their end tag.
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        xml.readNext();
        if (xml.isStartElement() && xml.namespaceUri() == RDF && xml.name() == u"li")
            items << xml.readElementText(QXmlStreamReader::SkipChildElements);
        else if (xml.isStartElement())
            ++depth;
        else if (xml.isEndElement())
            --depth;
        else if (xml.isCharacters() && depth == 1)
            text += xml.text();
    }
    // With items present, the text is just the white space around their container, and is dropped.
    // An empty list therefore reads back as an empty text.
    return items.isEmpty() ? XmpProperty{name, text} : XmpProperty{name, items};
}

/// A description may hold simple properties as attributes, too.
void readDescription(QXmlStreamReader& xml, std::vector<XmpProperty>& properties)
{
    // Attributes belong to the current token, so they must be read before the loop below moves on.
    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
        if (attribute.namespaceUri() != RDF)
            properties.push_back({attribute.name().toString(), attribute.value().toString()});
    }
    while (xml.readNextStartElement())
        properties.push_back(readProperty(xml));
}

} // namespace

QByteArray withXmp(const QByteArray& jpeg, const std::vector<XmpProperty>& properties)
{
    return withApp1Segment(jpeg, packet(properties).prepend(IDENTIFIER));
}

std::vector<XmpProperty> readXmp(const QByteArray& file)
{
    std::vector<XmpProperty> properties;
    QXmlStreamReader xml(metaElement(findApp1Segment(file, IDENTIFIER)));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.namespaceUri() == RDF && xml.name() == u"Description")
            readDescription(xml, properties);
    }
    // An error may show up only after some properties have been collected.
    if (xml.hasError())
        properties.clear();
    return properties;
}

} // namespace zepta
