/*
 * Reads an artwork file into a tree of `Drawing` values and keeps the tree for later calls.
 * `named` first gives every shape an id; `SvgReader` then walks the XML for parts and frames while
 * a `QSvgRenderer` on the same bytes paints each shape into a `PathRecorder`, which yields its
 * fills. Shapes arrive in the coordinates of the whole clip, and `setOrigin` makes them relative
 * to their part as each part is completed.
 */
#include "platform/scene/Drawing.h"

#include "platform/scene/PathRecorder.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <stdexcept>

namespace zepta {

namespace {

[[noreturn]] void fail(const QString& name, const QString& problem)
{
    throw std::logic_error(QString("artwork %1: %2").arg(name, problem).toStdString());
}

bool isShape(QStringView tag)
{
    static const QStringList tags{"path", "rect", "circle", "ellipse", "polygon", "polyline", "line", "use"};
    return tags.contains(tag);
}

/// The same document with an id on every shape, since Qt SVG paints single elements only by id.
QByteArray withShapeIds(const QByteArray& svg)
{
    QByteArray result;
    QXmlStreamReader reader(svg);
    // With this off, names keep their prefixes and namespace declarations come through as plain
    // attributes, so both can be copied as they stand.
    reader.setNamespaceProcessing(false);
    QXmlStreamWriter writer(&result);
    int count = 0;
    while (reader.readNext() != QXmlStreamReader::Invalid && !reader.atEnd()) {
        if (reader.isStartElement()) {
            writer.writeStartElement(reader.qualifiedName().toString());
            for (const auto& attribute : reader.attributes())
                writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            // Ids already present are kept, as a `use` may refer to them.
            if (isShape(reader.name()) && !reader.attributes().hasAttribute("id"))
                writer.writeAttribute("id", QString("_shape%1").arg(++count));
        } else if (reader.isEndElement()) {
            writer.writeEndElement();
        }
    }
    return result;
}

QRectF boundsOf(const Drawing& drawing)
{
    QRectF bounds = drawing.path.boundingRect();
    for (const Drawing& element : drawing.elements)
        bounds |= boundsOf(element);
    return bounds.translated(drawing.position);
}

/// Moves the group's origin to `origin` and leaves its content where it is.
void setOrigin(Drawing& group, QPointF origin)
{
    // With the origin at (10, 5), a path point at (12, 9) becomes (2, 4), and the group's position
    // makes up the difference.
    group.position = origin;
    for (Drawing& element : group.elements) {
        if (element.isGroup()) {
            element.position -= origin;
        } else {
            element.path.translate(-origin);
            // A gradient has to move with the outline, or it would slide across the shape.
            element.brush.setTransform(element.brush.transform() * QTransform::fromTranslate(-origin.x(), -origin.y()));
        }
    }
}

/// Reads the parts and frames from the XML, and has Qt SVG paint each shape to learn its outline and fill.
class SvgReader {
public:
    explicit SvgReader(const QByteArray& svg) : _xml(svg), _renderer(svg) {}

    Drawing read(const QString& name)
    {
        if (!_renderer.isValid() || !_xml.readNextStartElement())
            fail(name, "not a valid SVG file");
        Drawing clip{.name = name};
        readContent(clip, 0);
        if (clip.elements.empty())
            fail(name, "draws nothing");
        return clip;
    }

private:
    void readElement(Drawing& group, int frame)
    {
        const QXmlStreamAttributes attributes = _xml.attributes();
        // The label goes to the enclosing clip or part even if this element is a part itself. The
        // first label makes frame 1; a repeated label still makes a new frame.
        if (attributes.hasAttribute("data-frame")) {
            group.frameLabels << attributes.value("data-frame").toString();
            frame = static_cast<int>(group.frameLabels.size());
        }
        if (!attributes.hasAttribute("data-part"))
            return readContent(group, frame);

        Drawing part{.frame = frame, .name = attributes.value("data-part").toString()};
        // Inside a part the count starts afresh: its elements follow the part's own frames, while
        // `part.frame` decides when the part as a whole is shown.
        readContent(part, 0);
        const auto origin = attributes.value("data-origin").split(' ');
        // The part's position is still (0, 0) here, so `boundsOf` answers in clip coordinates, the
        // same as `data-origin`.
        setOrigin(part,
                  origin.size() == 2 ? QPointF(origin[0].toDouble(), origin[1].toDouble()) : boundsOf(part).topLeft());
        group.elements.push_back(std::move(part));
    }

    // Expects the reader on a start element and leaves it at the matching end, on which the loop
    // over siblings relies. A plain `g` gets no `Drawing`: its content joins `group` under the
    // same frame.
    void readContent(Drawing& group, int frame)
    {
        if (_xml.name() == u"svg" || _xml.name() == u"g") {
            while (_xml.readNextStartElement())
                readElement(group, frame);
            return;
        }
        if (isShape(_xml.name())) {
            for (const auto& [path, brush] : record(_xml.attributes().value("id").toString()))
                group.elements.push_back({.frame = frame, .path = path, .brush = brush});
        }
        // Also passes over everything inside elements that are neither groups nor shapes, such as
        // `defs`.
        _xml.skipCurrentElement();
    }

    std::vector<PathRecorder::Fill> record(const QString& id)
    {
        PathRecorder recorder;
        if (const QRectF bounds = _renderer.boundsOnElement(id); !bounds.isEmpty()) {
            QPainter painter(&recorder);
            painter.setTransform(_renderer.transformForElement(id));
            // Painting into the element's own bounds avoids stretching it; the transform set
            // before brings in the groups around it.
            _renderer.render(&painter, id, bounds);
        }
        return recorder.takeFills();
    }

    QXmlStreamReader _xml;
    QSvgRenderer _renderer;
};

} // namespace

const Drawing& Drawing::named(const QString& name)
{
    // A map's entries stay where they are as others are added, so the reference that each `Clip`
    // holds remains valid. A file that fails to read throws before anything is stored.
    static std::map<QString, Drawing> known;
    if (const auto found = known.find(name); found != known.end())
        return found->second;

    QFile file(":/artwork/" + name + ".svg");
    if (!file.open(QIODevice::ReadOnly))
        fail(name, "no such file");
    return known.emplace(name, SvgReader(withShapeIds(file.readAll())).read(name)).first->second;
}

} // namespace zepta
