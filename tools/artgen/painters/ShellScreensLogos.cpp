// The logos: the game's title, the maker's badge and the publisher's mark, each on a
// transparent ground so it sits on any screen.
#include "ArtKit.h"
#include "Registry.h"
#include "painters/ShellScreensKit.h"

namespace greenmoot::artgen {
namespace {

const RegisterPainters kRegistered{
    // Centred on the loading screen at x 227 (227 + 173 = 400) and ending well above the tip.
    {{"logo1.png", 346, 150, Layout::single()},
     [](Canvas& canvas) { shell::titleLogo(canvas.cr(), 0, 0, 346, 150); }},
    {{"small_logo.png", 160, 70, Layout::single()},
     [](Canvas& canvas) { shell::titleLogo(canvas.cr(), 0, 0, 160, 70); }},
    // Fits the loading screen's lower-right corner from (600, 400).
    {{"vrk_logo.png", 190, 190, Layout::single()},
     [](Canvas& canvas) { shell::makerBadge(canvas.cr(), 0, 0, 190); }},
    // Ends before the progress meter at x 239 when drawn from x 20.
    {{"pqx_logo.png", 210, 96, Layout::single()},
     [](Canvas& canvas) { shell::publisherMark(canvas.cr(), 0, 0, 210, 96); }},
};

}  // namespace
}  // namespace greenmoot::artgen
