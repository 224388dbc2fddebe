/*
 * Builds nodes from a `Drawing` and shows one frame of them at a time. `_instances` runs parallel
 * to the drawing's elements: `gotoFrame` fills a slot when its element first comes on show, then
 * adds or removes that same node as frames change. Lookups of parts go through the same slots and
 * see just what is on show.
 */
#include "platform/scene/Clip.h"

#include "platform/scene/Drawing.h"
#include "platform/scene/Shape.h"

#include <QDir>
#include <stdexcept>

namespace zepta {

namespace {

Ref<Node> instantiate(const Drawing& drawing)
{
    if (drawing.isGroup())
        return make<Clip>(drawing);
    return make<Shape>(drawing.path, drawing.brush);
}

[[noreturn]] void failOnMissing(const Clip& clip, const QString& what)
{
    throw std::logic_error(QString("artwork %1 has no %2").arg(clip.name(), what).toStdString());
}

} // namespace

Clip::Clip(const QString& name) : Clip(Drawing::named(name)) {}

Clip::Clip(const Drawing& drawing) : _drawing(drawing), _instances(drawing.elements.size())
{
    setPosition(drawing.position.x(), drawing.position.y());
    gotoFrame(1);
}

QStringList Clip::names()
{
    return QDir(":/artwork").entryList(QDir::Files).replaceInStrings(".svg", "");
}

const QString& Clip::name() const
{
    return _drawing.name;
}

Ref<Clip> Clip::part(const QString& path)
{
    Clip* found = this;
    for (const QString& step : path.split('.')) {
        found = found->findPart(step);
        if (!found)
            failOnMissing(*this, "part " + path);
    }

    // The result points at the part but shares ownership of the topmost clip around it. If no
    // `Ref` holds that clip, as during its construction, the lock is null and the part keeps only
    // itself alive.
    Node* whole = this;
    while (dynamic_cast<Clip*>(whole->parent()))
        whole = whole->parent();
    const Ref<Node> owner = whole->weak_from_this().lock();
    return {owner ? owner : found->shared_from_this(), found};
}

bool Clip::hasPart(const QString& name) const
{
    return findPart(name) != nullptr;
}

Clip* Clip::findPart(const QString& name) const
{
    for (std::size_t i = 0; i < _instances.size(); ++i) {
        const Drawing& element = _drawing.elements[i];
        // The cast holds because `instantiate` makes a `Clip` of every group, and an element on
        // show has had its slot filled by `gotoFrame`.
        if (element.isGroup() && element.name == name && isOnShow(element))
            return static_cast<Clip*>(_instances[i].get());
    }
    return nullptr;
}

bool Clip::isOnShow(const Drawing& element) const
{
    return element.frame == 0 || element.frame == _frame;
}

int Clip::frameCount() const
{
    return std::max(1, static_cast<int>(_drawing.frameLabels.size()));
}

void Clip::gotoFrame(int number)
{
    number = std::clamp(number, 1, frameCount());
    // `_frame` starts at 0, which the clamp never yields, so the constructor's call gets past this
    // and builds the first frame.
    if (std::exchange(_frame, number) == number)
        return;

    // The artwork stays beneath whatever else was added to the clip.
    std::size_t depth = 0;
    for (std::size_t i = 0; i < _instances.size(); ++i) {
        Ref<Node>& instance = _instances[i];
        if (isOnShow(_drawing.elements[i])) {
            if (!instance)
                instance = instantiate(_drawing.elements[i]);
            addChildAt(instance, depth++);
        } else if (instance) {
            removeChild(*instance);
        }
    }
}

void Clip::gotoFrame(const QString& label)
{
    const qsizetype index = _drawing.frameLabels.indexOf(label);
    if (index < 0)
        failOnMissing(*this, "frame " + label);
    gotoFrame(static_cast<int>(index) + 1);
}

void Clip::play(Scheduler& scheduler, double framesPerSecond)
{
    // With 3 frames, 2 leads to 2 % 3 + 1 = 3, and 3 to 3 % 3 + 1 = 1.
    _playing = scheduler.every(1s / framesPerSecond, [this] { gotoFrame(_frame % frameCount() + 1); });
}

} // namespace zepta
