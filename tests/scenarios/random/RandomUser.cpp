/*
 * Plays weighted random moves against a `TestApp` on its own clock and throws a `Fault` as soon as
 * a check fails. Each turn gathers the moves that are possible at that moment, draws one by
 * weight, plays it between two checks and lets some time pass. The same dice serve the site, the
 * device and the user, so the order in which numbers are drawn is part of what a seed means. After
 * the last move the run answers whatever is still open, inspects the app and proves that home and
 * the camera can be reached.
 */
#include "scenarios/random/RandomUser.h"

#include "platform/scene/InputField.h"

namespace zepta {

namespace {

const TestProfile SMALL_IPHONE{"small iphone", {480, 720}, 163, "iPhone OS 9.3 iPhone4,1"};

/// Buttons that lead deeper into the app are more tempting than those that lead out again.
double appealOf(const QString& id)
{
    static const std::map<QString, double> appeal{
        {"camera", 20}, {"gallery", 20}, {"save", 20}, {"zepta", 20}, {"submit", 30}, {"shop", 25}, {"buy", 50},
        {"S", 10},      {"share", 20},   {"plus", 12}, {"effect", 6}, {"discard", 2}, {"back", 2},  {"newsfeed", 2},
    };
    // An id that is not in the table weighs 3, so a new button is tried without being listed here.
    const auto found = appeal.find(id);
    return found == appeal.end() ? 3 : found->second;
}

QString textOf(QPointF point)
{
    return QString("%1,%2").arg(qRound(point.x())).arg(qRound(point.y()));
}

} // namespace

// The members are initialised in the order of their declaration, and several of them draw from
// `_dice`, which therefore has to be declared first. An added, removed or moved draw shifts all
// later ones, and a seed noted earlier then replays a different run.
RandomUser::RandomUser(std::uint64_t seed, Tally& tally)
    : _dice(seed), _haste(_dice.oneOf({0.2, 0.5, 0.9})), _impatience(_dice.oneOf({1, 3, 15})),
      _trouble(_dice.oneOf({0.0, 0.05, 0.1, 0.3})), _app(_dice.chance(0.5) ? TestProfile::android : SMALL_IPHONE),
      _site(_app, _dice, _trouble), _device(_app, _dice, _trouble), _inspector(_app, tally)
{
    // The app draws from a generator of its own, seeded from the same number, so its draws do not
    // shift those of the user.
    _app.random = Random(~seed);
}

void RandomUser::run(int actions)
{
    launch();
    for (int action = 0; action < actions; ++action) {
        play(_dice.choose(possibleMoves()));
        // The flag is cleared as it is read, so one exit leads to one launch.
        if (std::exchange(_app.application.exited, false))
            launch();
        _app.wait(pause());
    }
    comeToRest();
    proveWayOn();
}

void RandomUser::launch()
{
    _app.launch();
    _inspector.watch();
}

void RandomUser::play(const Move& move)
{
    // The move is reported before anything is checked, so it is the last line of the report if a
    // check or the move itself throws. `onMove` has to be set before `run`, as calling an empty
    // `std::function` throws.
    onMove(QString::asprintf("%8.3f  ", Seconds(_app.scheduler.now()).count()) +
           _inspector.describe().leftJustified(72) + " > " + move.name);
    // The first check catches what went wrong during the pause since the last move, the second
    // what this move did.
    _inspector.checkCreations(_device.deletesApproved());
    move.play();
    _inspector.checkCreations(_device.deletesApproved());
}

Seconds RandomUser::pause()
{
    // With a haste of 0.9, one pause in ten lasts 0.5 to 2 seconds. Of the other nine, a fifth
    // have no length at all, so two moves can fall on the same instant.
    if (!_dice.chance(_haste))
        return _dice.between(0.5s, 2s);
    return _dice.chance(0.2) ? 0s : _dice.between(0s, 0.35s);
}

// The moves

Moves RandomUser::possibleMoves()
{
    Moves moves{
        {_app.section() == Section::result ? 8.0 : 1.0, "shake", [this] { _app.accelerometer.shake(); }},
        {2, "come to rest", [this] { comeToRest(); }},
    };
    _site.offer(moves);
    _device.offerEvents(moves);
    _device.offerAnswers(moves);
    // Dialogs are modal.
    if (!_app.dialogs.isOpen()) {
        // It passes the lock, which is where it can do harm.
        moves.push_back({_app.isLocked() ? _impatience : 2, "back key", [this] { _app.pressBack(); }});
        offerTouches(moves);
        offerTyping(moves);
    }
    return moves;
}

void RandomUser::offerTouches(Moves& moves)
{
    // The points are drawn while the moves are listed, not when one is played, so that the name of
    // a move shows exactly what it does. The draws are spent even if no touch is chosen.
    const QPointF from = anywhere();
    const QPointF to = anywhere();
    const Seconds held = _dice.between(0s, 1s);
    const QPointF sideways(_dice.oneOf({-100, 100}), 0);
    moves.insert(moves.end(),
                 {
                     {8, "tap " + textOf(from), [=, this] { touch(from, from); }},
                     {1, "hold " + textOf(from), [=, this] { touch(from, from, held); }},
                     {6, "swipe " + textOf(from) + " to " + textOf(from + sideways),
                      [=, this] { touch(from, from + sideways); }},
                     {2, "drag " + textOf(from) + " to " + textOf(to), [=, this] { touch(from, to, held); }},
                 });
    offerButtons(_app.stage(), moves);
}

void RandomUser::offerButtons(Node& node, Moves& moves)
{
    if (!node.visible())
        return;
    for (const auto& child : node.children())
        offerButtons(*child, moves);

    const auto* component = dynamic_cast<const Component*>(&node);
    if (!component || component->id.isEmpty())
        return;
    const QPointF middle = stageBounds(node).center();
    // A tap on a button that is locked or covered is worth trying now and then.
    const Node* hit = _app.stage().hitTest(middle);
    // The hit may be a part inside the button, such as its label, hence `contains` and not a
    // comparison with the button itself.
    const double weight = hit && node.contains(*hit) ? appealOf(component->id) : 0.3;
    moves.push_back({weight, "tap " + component->id, [=, this] { touch(middle, middle); }});
}

void RandomUser::offerTyping(Moves& moves)
{
    auto* field = dynamic_cast<InputField*>(_app.stage().focus());
    if (!field)
        return;
    const QString text = _dice.oneOf({"ada@example.org", " ada@example.org ", "@", "é&#+ 😀", ""});
    // The move holds a bare pointer to the field, so it has to be played before anything can
    // remove the field. `play` follows directly on the choice, and lists of moves are not kept.
    moves.push_back({30, "type \"" + text + '"', [this, field, text] {
                         if (_dice.chance(0.7))
                             field->selectAll();
                         text.isEmpty() ? field->erase(InputField::Step::back) : field->insert(text);
                     }});
}

void RandomUser::touch(QPointF from, QPointF to, Seconds held)
{
    // A touch that begins on a shown web page does not reach the stage at all. Only the starting
    // point counts: a drag that begins beside the page and ends on it is delivered.
    const auto takesTouch = [from](const FakeWebView* page) {
        return page->shown && page->viewport.contains(from.toPoint());
    };
    if (std::ranges::any_of(_app.webViews.alive, takesTouch))
        return;
    _app.stage().pointerDown(from);
    // One step halfway gives the app a movement before the release: a swipe from 100,200 to
    // 200,200 passes 150,200.
    _app.stage().pointerMove((from + to) / 2);
    if (held > 0s)
        _app.wait(held);
    _app.stage().pointerUp(to);
}

QPointF RandomUser::anywhere()
{
    return {_dice.next() * _app.stage().size().width(), _dice.next() * _app.stage().size().height()};
}

// The checks

void RandomUser::comeToRest()
{
    constexpr int MOST_ROUNDS = 30;
    _site.calm = true;
    for (int round = 0;; ++round) {
        // Thirty answers are allowed. If another round is needed after them, the app is taken to
        // ask without end.
        if (round == MOST_ROUNDS)
            throw Fault("the questions never end");
        _app.wait(_site.backlog());
        _app.settle();
        // The list starts empty in each round, so that only answers can be drawn and no other move
        // opens something new.
        Moves answers;
        _device.offerAnswers(answers);
        if (answers.empty())
            break;
        play(_dice.choose(answers));
    }
    _site.calm = false;
    // The inspection goes through `play` so that it appears in the report. Its weight of 0 has no
    // effect, as nothing is drawn here.
    play({0, "inspect", [this] { _inspector.checkAtRest(); }});
}

/// Real input leads home, and from there to the camera.
void RandomUser::proveWayOn()
{
    constexpr int MOST_STEPS = 8;
    _device.recover();
    // At least one step is taken even if the app is already at home, so the way out and back is
    // tried in every run. A ninth step is not allowed.
    for (int step = 0; step == 0 || _app.section() != Section::home; ++step) {
        if (step == MOST_STEPS || _app.application.exited)
            throw Fault("there is no way home");
        play(stepTowardsHome());
        comeToRest();
    }
    const Node* button = _app.findId("camera");
    if (button) {
        _app.tap(*button);
        _app.settle();
    }
    if (!_app.camera.isOpen())
        throw Fault("home does not lead to the camera");
}

Move RandomUser::stepTowardsHome()
{
    // The first enabled button in this order wins, and the back key is left for sections that
    // enable none of them. If that key brings up a dialog, it is answered at once, since the
    // dialog would otherwise hold up the way home.
    for (const BarButton button : {BarButton::newPhoto, BarButton::devicegallery, BarButton::back}) {
        if (_app.barEnabled(button))
            return {0, "leave by " + nameOf(button), [this, button] { _app.tapBar(button); }};
    }
    return {0, "leave by the back key", [this] {
                _app.pressBack();
                if (_app.dialogs.isOpen())
                    _app.dialogs.press(Config::ND_DELETE_BUTTON_PROCEED);
            }};
}

} // namespace zepta
