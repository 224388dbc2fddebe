/*
 * Setting the text or the wrap width rebuilds everything through `layOut`, which splits the string
 * into lines, measures them and joins their outlines into one path. `draw` then only fills that
 * path, so painting again costs no layout.
 */
#include "platform/scene/Text.h"

#include "platform/scene/Canvas.h"

#include <QBrush>
#include <QTextLayout>

namespace zepta {

namespace {

/// More than any screen can show; a server's text may be of any length.
constexpr qsizetype longestText = 4000;

QStringList wrap(const QString& paragraph, const ScaledFace& face, double width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(paragraph, face.font);
    layout.setTextOption(option);

    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The layout works in the units of `face.font`, so the width is converted first: 100 at a
        // scale of 0.5 becomes 200.
        line.setLineWidth(width / face.scale);
        // Trimming drops the space at a break, which would otherwise shift centred and
        // right-aligned lines.
        lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

} // namespace

Text::Text(QString text, const TextFormat& format, std::optional<double> wrapWidth)
    : _text(std::move(text)), _format(format), _wrapWidth(wrapWidth)
{
    layOut();
}

void Text::setText(QString text)
{
    _text = std::move(text);
    layOut();
}

void Text::setWrapWidth(std::optional<double> width)
{
    _wrapWidth = width;
    layOut();
}

void Text::draw(Canvas& canvas) const
{
    canvas.fill(_outline, QColor(_format.color));
}

void Text::layOut()
{
    const ScaledFace face(_format.face, _format.size);
    QStringList lines;
    for (const QString& paragraph : _text.left(longestText).remove('\r').split('\n'))
        lines << (_wrapWidth ? wrap(paragraph, face, *_wrapWidth - 2 * padding) : QStringList{paragraph});

    double widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, face.advance(line));
    _lineCount = static_cast<int>(lines.size());
    // A given wrap width is kept even if the text is narrower. Three lines of height 20 make the
    // node 64 high.
    _size = {_wrapWidth.value_or(widest + 2 * padding), _lineCount * face.lineHeight + 2 * padding};

    const double shareOnLeft = _format.align == TextAlign::left ? 0 : _format.align == TextAlign::center ? 0.5 : 1;
    _outline = {};
    // With the default odd-even rule, overlapping contours would leave holes.
    _outline.setFillRule(Qt::WindingFill);
    double top = padding;
    for (const QString& line : lines) {
        // With 30 to spare, a line moves by 0, 15 or 30.
        const double spare = _size.width() - 2 * padding - face.advance(line);
        _outline.addPath(face.outline(line).translated(padding + spare * shareOnLeft, top));
        top += face.lineHeight;
    }
    invalidate();
}

} // namespace zepta
