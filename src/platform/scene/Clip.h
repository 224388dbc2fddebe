#pragma once

#include "platform/scene/Container.h"

#include <QStringList>

namespace zepta {

struct Drawing;

/// A piece of artwork, or a named part of one, made from `artwork/<name>.svg` of any layer.
///
/// - The clip's origin is the point (0, 0) of the SVG. The `viewBox` is only for viewing the file; a clip's size is
///   the bounds of what it draws. A shape with `fill-opacity="0"` adds bounds and a touch area without showing, but
///   counts as part of a mask.
/// - `data-part="name"` on a group or shape makes it a part. Parts nest. A part's origin is the top left corner of
///   its bounds, unless `data-origin="x y"` names a point (in clip coordinates).
/// - `data-frame="label"` on groups or shapes makes them the frames of the clip or part around them, numbered from 1
///   in their order. One frame is shown at a time, along with everything that is in no frame.
/// - Paths, basic shapes, `<use>`, transforms, strokes, opacities and gradients work; text, images, clip paths,
///   masks, filters and style sheets do not. A group's `opacity` acts on each of its shapes.
///
/// Asking for a clip, part or label that does not exist is a programming error and throws `std::logic_error`.
class Clip : public Container {
public:
    /// A new instance of the named artwork, on its first frame.
    explicit Clip(const QString& name);
    explicit Clip(const Drawing& drawing);

    /// The names of all artwork compiled into the program.
    static QStringList names();

    const QString& name() const;

    /// A part of the frame on show, such as "left"; "dpi.button" is a part of a part. For a clip held by a `Ref`,
    /// the result keeps the clip alive, so a part can serve as a mask after its clip was let go.
    Ref<Clip> part(const QString& path);
    bool hasPart(const QString& name) const;

    int frameCount() const;
    int currentFrame() const { return _frame; }
    /// The number is kept within the frames there are, so one drawing serves for any number of frames.
    void gotoFrame(int number);
    void gotoFrame(const QString& label);
    /// Loops through the frames, from the one on show, until `stop`.
    void play(Scheduler& scheduler, double framesPerSecond = 30);
    void stop() { _playing.cancel(); }

private:
    Clip* findPart(const QString& name) const;
    bool isOnShow(const Drawing& element) const;

    const Drawing& _drawing;
    std::vector<Ref<Node>> _instances; ///< one for each element of the drawing, made when it is first shown
    int _frame = 0;
    Handle _playing;
};

} // namespace zepta
