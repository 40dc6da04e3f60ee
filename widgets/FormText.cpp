/*
 * Replaces the titles, captions, tooltips and fonts of a window with texts that GetLangText looks
 * up by language id. LoadFormText gathers the window's controls depth first, adds the actions
 * attached to them, and dispatches each: toolbar actions get tooltips, other actions menu
 * captions, and labels, tab bars and other widgets their own handlers. Ids come from tags (TagOf)
 * or from numeric text. A menu item moves its id into its tag the first time, so a later run still
 * finds it after the caption has become words. The Set*Caption helpers fill in the standard
 * buttons found by objectName.
 */
#include "FormText.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QToolBar>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "LangText.h"
#include "NumberText.h"
#include "QtText.h"
#include "SharedText.h"

namespace zt {
namespace {

// A text taken as an integer (as the old conversion did: numeric text, half to even).
std::optional<Long> AsInteger(const std::string& text)
{
    // An empty result means the text is no id and the caller leaves the control alone.
    return TextToInt32(text);
}

// The leading number of a text, 0 when it has none.
Long LeadingId(const std::string& text)
{
    const double n = LeadingNumber(text, 0);
    // Only positive values below 2147483647 count; for example, a leading 12.5 rounds to 13, and
    // none, 0 or a negative gives 0, meaning no id.
    return n > 0 && n < 2147483647.0 ? static_cast<Long>(std::llround(n)) : 0;
}

bool IsOtherForm(const QWidget* w)
{
    // Top-level widgets other than popups are other forms; popups such as menus stay in the
    // collection.
    return w->isWindow() && w->windowType() != Qt::Popup;
}

// The controls of a window in their order (depth first, in creation order),
// without other windows and their controls.
void CollectControls(QObject* parent, std::vector<QObject*>& out)
{
    for (QObject* child : parent->children()) {
        // A skipped window is never recursed into, so its controls are skipped too.
        if (auto* w = qobject_cast<QWidget*>(child); w && IsOtherForm(w)) continue;
        out.push_back(child);
        CollectControls(child, out);
    }
}

bool InToolBar(const QAction* a)
{
    for (const QObject* o : a->associatedObjects()) {
        if (qobject_cast<const QToolBar*>(o)) return true;
    }
    return false;
}

void LocaliseMenuItem(const Context& ctx, QAction* a)
{
    // Separators have no caption to localise.
    if (a->isSeparator()) return;
    if (const auto id = AsInteger(TagOf(a))) {
        a->setText(ToQ(GetLangText(ctx, *id)));
        return;
    }
    const std::string caption = FromQ(a->text());
    if (const auto id = AsInteger(caption)) {
        // The first time, a numeric caption such as "240" moves into the tag, and the text becomes
        // language text 240; later runs take the tag branch above.
        SetTag(a, a->text());
        a->setText(ToQ(GetLangText(ctx, *id)));
    }
}

void LocaliseToolTip(const Context& ctx, QAction* a)
{
    // Only a tooltip that is still numeric is replaced, so a second run leaves the words alone.
    if (const auto id = AsInteger(FromQ(a->toolTip()))) a->setToolTip(PlainToolTip(GetLangText(ctx, *id)));
}

void LocaliseTabs(const Context& ctx, QTabBar* tabs)
{
    for (int i = 0; i < tabs->count(); ++i) {
        // Tab captions take their ids from the tab data, and tooltips from their numeric text.
        const QVariant tag = tabs->tabData(i);
        if (tag.isValid()) {
            if (const auto id = AsInteger(FromQ(tag.toString()))) tabs->setTabText(i, ToQ(GetLangText(ctx, *id)));
        }
        if (const auto id = AsInteger(FromQ(tabs->tabToolTip(i)))) tabs->setTabToolTip(i, PlainToolTip(GetLangText(ctx, *id)));
    }
}

void LocaliseOther(const Context& ctx, QWidget* w)
{
    if (const Long id = LeadingId(TagOf(w)); id > 0) {
        // Only buttons and group boxes take a caption here; other widgets take just their tooltip.
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w)) SetCaption(w, GetLangText(ctx, id));
    }
    if (const Long id = LeadingId(FromQ(w->toolTip())); id > 0) w->setToolTip(PlainToolTip(GetLangText(ctx, id)));
}

void SetButtonText(QWidget* window, const char* name, const std::string& text)
{
    // findChild searches all descendants by objectName; a missing button is skipped.
    if (auto* b = window->findChild<QAbstractButton*>(QLatin1String(name))) b->setText(ToQ(text));
}

} // namespace

void LoadFormText(const Context& ctx, QWidget* window)
{
    if (!window) return;
    if (const auto id = AsInteger(TagOf(window))) window->setWindowTitle(ToQ(GetLangText(ctx, *id)));

    QFont font = window->font();
    const std::string family = GetLangText(ctx, 20);
    // An empty family text keeps the current family; the size is used only when it is a positive
    // 16-bit integer.
    if (!family.empty()) font.setFamily(ToQ(family));
    if (const auto size = TextToInt16(GetLangText(ctx, 21)); size && *size > 0) font.setPointSize(*size);
    window->setFont(font);

    std::vector<QObject*> controls;
    CollectControls(window, controls);
    // Actions added to menus, toolbars or the window without being their children.
    std::unordered_set<QObject*> seen(controls.begin(), controls.end());
    const auto addActions = [&](const QWidget* w) {
        for (QAction* a : w->actions()) {
            if (seen.insert(a).second) controls.push_back(a);
        }
    };
    addActions(window);
    // The bound n is the size before actions were appended; actions are not widgets, so only the
    // gathered widgets are asked for theirs.
    for (std::size_t i = 0, n = controls.size(); i < n; ++i) {
        if (auto* w = qobject_cast<QWidget*>(controls[i])) addActions(w);
    }

    for (QObject* c : controls) {
        if (auto* a = qobject_cast<QAction*>(c)) {
            if (InToolBar(a)) LocaliseToolTip(ctx, a);
            else LocaliseMenuItem(ctx, a);
            continue;
        }
        auto* w = qobject_cast<QWidget*>(c);
        if (!w) continue;
        // Each control gets the window's font explicitly, so one with a font of its own follows it
        // too.
        w->setFont(window->font());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // Labels need a tag that is wholly an integer, unlike the leading-number rule for
            // other controls.
            CaptionFromTag(ctx, label);
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            LocaliseTabs(ctx, tabs);
        } else if (qobject_cast<QMenu*>(w) || qobject_cast<QMenuBar*>(w) || qobject_cast<QToolBar*>(w)) {
            // Their items are actions, localised above.
        } else {
            LocaliseOther(ctx, w);
        }
    }
}

void CaptionFromTag(const Context& ctx, QObject* control)
{
    if (const auto id = AsInteger(TagOf(control))) SetCaption(control, GetLangText(ctx, *id));
}

void SetOKCancelCaption(const Context& ctx, QWidget* window)
{
    if (!window) return;
    SetButtonText(window, "CommandOK", GetLangText(ctx, 101));
    SetButtonText(window, "CommandCancel", GetLangText(ctx, 102));
}

void SetCloseCaption(const Model& m, QWidget* window)
{
    // Close and Help come from the model's built-in texts in its current language, not from
    // language ids.
    if (window) SetButtonText(window, "CommandClose", InLang(m.Texts.TextClose, m.LangIndex));
}

void SetHelpCaption(const Model& m, QWidget* window)
{
    if (window) SetButtonText(window, "CommandHelp", InLang(m.Texts.TextHelp, m.LangIndex));
}

void SetCloseHelpCaptions(const Model& m, QWidget* window)
{
    SetCloseCaption(m, window);
    SetHelpCaption(m, window);
}

} // namespace zt
