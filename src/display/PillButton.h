#pragma once

#include "display/Button.h"
#include "platform/scene/Face.h"

namespace zepta {

class ApplicationVO;
class Clip;
class QZText;

/// The base of the wide buttons: a bar of three artwork pieces under a label, which is usually white.
class PillButton : public Button {
public:
    void down() override { showFrame(downFrame); }
    void up() override { showFrame(upFrame); }

    /// The width of the bar alone; a label may reach beyond it.
    double barWidth() const { return _background->width(); }

protected:
    /// `pieces` names the set of artwork. The bar is as wide as the stage allows.
    PillButton(const QString& pieces, const QString& text, QString pId, double height, const ApplicationVO& appVO);
    PillButton(const QString& pieces, const QString& text, QString pId, double height, const ApplicationVO& appVO,
               const TextFormat& label);

    /// Changes the width by the middle piece alone.
    void stretchTo(double width);
    /// Changes the width of all pieces in proportion.
    void scaleTo(double width);
    void stretchMiddle(double width);
    void centreLabel();

    Ref<Container> _background;
    Ref<QZText> _label;

private:
    void showFrame(int frame);

    Ref<Clip> _left;
    Ref<Clip> _middle;
    Ref<Clip> _right;
};

} // namespace zepta
