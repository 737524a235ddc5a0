#pragma once

#include <QtGlobal>

// The user-facing texts of the platform layer: what its message boxes, links and data-file
// reading show. The windows' own texts are in ui/texts.h.

namespace quorvane::platform::texts {

// The title of a message box that was given none.
inline constexpr char kProgramTitle[] = "Quorvane";

// A link whose address cannot be opened; %1: the address as the settings give it.
inline constexpr char kLinkNotWebAddress[] =
    QT_TRANSLATE_NOOP("Quorvane", "\"%1\" is not a web address, so it cannot be opened.");
inline constexpr char kLinkNotOpened[] =
    QT_TRANSLATE_NOOP("Quorvane", "The web address \"%1\" could not be opened.");

// Why a data file cannot be read.
inline constexpr char kReasonIsFolder[] = QT_TRANSLATE_NOOP("Quorvane", "it is a folder");
inline constexpr char kReasonNotRegularFile[] =
    QT_TRANSLATE_NOOP("Quorvane", "it is not a regular file");
inline constexpr char kReasonTooLarge[] =
    QT_TRANSLATE_NOOP("Quorvane", "it is larger than %1 MB");  // %1: the limit

}  // namespace quorvane::platform::texts
