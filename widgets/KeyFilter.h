#pragma once
// Key filters of text boxes and the other per-control input rules.
//
// A key filter is a pure function from the code of a typed character to what
// happens to it, so each box's rule is a table that tests check without a window.
// Codes are those of the typed character: printable 32 to 126, Enter 13,
// Backspace 8, Ctrl+letter 1 to 26 (Ctrl+C 3, Ctrl+V 22, Ctrl+X 24), above 127
// for any other character (Chinese text included). Keys that type no character
// (arrows, Delete, Home, Tab, function keys) never reach a filter.
#include <QKeyEvent>
#include <QString>
#include <functional>
#include <string>

class QLineEdit;
class QWidget;

namespace zt {

enum class KeyAction {
    Discard,           // the key changes nothing
    Pass,              // the key is typed as it is
    PassUpper,         // the key is typed as its upper-case letter
    MoveFocus,         // the key is discarded and the focus moves on (Enter)
    PassThenMove,      // the key is typed, then the focus moves on (one-character boxes)
    PassUpperThenMove, // the upper-case letter is typed, then the focus moves on
};

using KeyFilter = std::function<KeyAction(int code)>;

inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyCtrlC = 3;
inline constexpr int kKeyCtrlV = 22;
inline constexpr int kKeyCtrlX = 24;

// The character code of a key press, or -1 for a key that types no character.
int KeyCodeOf(const QKeyEvent& event);

// The common rule of filtered boxes: Ctrl+C, Ctrl+V and Ctrl+X are discarded;
// Enter moves the focus (or is discarded when enterMoves is false); codes above 127
// are discarded; of the printable keys only those in accepted pass, and with
// upperCase a lower-case letter whose upper case is accepted passes upper-cased;
// other control codes (Backspace) pass.
KeyFilter CharSetFilter(std::string accepted, bool upperCase = false, bool enterMoves = true);

// The filters that boxes of several windows share, each a CharSetFilter.
// The hexadecimal digits in upper case.
inline constexpr char kHexDigits[] = "0123456789ABCDEF";
// Digits only (own IDs, call IDs, numbers).
KeyFilter DigitsKeyFilter();
// Digits and "." (frequencies, tones, steps).
KeyFilter DecimalKeyFilter();
// The hexadecimal digits; "a" to "f" are typed upper-cased.
KeyFilter HexKeyFilter();

struct KeyFilterOptions {
    // Where the focus goes for MoveFocus and the *ThenMove actions; default: the
    // next control in the focus order.
    std::function<void()> moveFocus;
    // Called first for every key pressed in the box, with the key code and the
    // modifiers (the old KeyDown), before the key is filtered.
    std::function<void(int key, Qt::KeyboardModifiers modifiers)> keyDown;
    // True: text can be pasted into the box (clipboard keys, which then never reach
    // the filter, the context menu, middle-click, drops, input-method text), each
    // character through the filter as if typed. False: nothing is ever pasted.
    bool allowPaste = false;
};

// A text box's entry rule: its key filter and its typing limit. Every way text
// enters the box obeys it: what is typed, pasted, dropped or composed enters as
// if its characters were typed one by one, each filtered (upper-cased where the
// filter upper-cases, control characters dropped), the rest dropped once the
// text holds the limit. Text the program sets is taken whole, and a text longer
// than the limit can still be shortened.
//
// SetKeyFilter sets the filter (again: replaces it): typed keys go through it, and
// without allowPaste clipboard keys (Ctrl+C/V/X, Shift+Insert, Ctrl+Insert,
// Shift+Delete) are discarded, middle-click paste, drops and input-method text are
// blocked, and the context menu's Paste is disabled.
void SetKeyFilter(QLineEdit* box, KeyFilter filter, KeyFilterOptions options = {});
void RemoveKeyFilter(QLineEdit* box);
bool HasKeyFilter(const QLineEdit* box);
// The box takes at most n characters (0: any number); the filter stays as set.
void SetTypingLimit(QLineEdit* box, int n);

// Moves the focus to the next control of the window in the focus order, as Tab does.
void MoveFocusNext(QWidget* from);

// Enter (and the keypad's Enter) on the control moves the focus on and is
// discarded. For buttons, autoDefault and default are switched off, so Enter never
// presses a dialog's default button. moveFocus: as in KeyFilterOptions.
void EnterMovesFocus(QWidget* control, std::function<void()> moveFocus = {});

// The box selects its whole text whenever it receives the focus.
void SelectAllOnFocus(QLineEdit* box);

// The right mouse button does nothing in the box (no context menu); other buttons
// and keys work as usual. Hooking a box again is harmless; unhooking a box that is
// not hooked does nothing.
void HookRidMenu(QWidget* box);
void UnhookRidMenu(QWidget* box);
bool IsRidMenuHooked(const QWidget* box);

} // namespace zt
