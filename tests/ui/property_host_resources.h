// Numbers of the property host's resources.
#pragma once

#include "common/shared_resource_ids.h"

// String numbers that the host passes as captions for its rows and tabs. They identify texts, not
// rows, so several rows may share one: the no and yes rows do, and so do all eight filler rows.
#define IDS_TEXT_ROW 100
#define IDS_INTEGER_ROW 101
#define IDS_REAL_ROW 102
#define IDS_HEX_ROW 103
#define IDS_UNSIGNED_ROW 104
#define IDS_CHOICE_ROW 105
#define IDS_CHOICE_TEXT_ROW 106
#define IDS_PATH_ROW 107
#define IDS_READ_ONLY_ROW 108
#define IDS_UNMATCHED_ROW 109
#define IDS_CAPTION_ONLY_ROW 110
#define IDS_KIND_13_ROW 111
#define IDS_KIND_0_ROW 112
#define IDS_MISSING_ROW 9999  // in no table
#define IDS_FILLER_ROW 114
#define IDS_RED_ROW 120
#define IDS_GREEN_ROW 121
#define IDS_FONT_ROW 122
#define IDS_POINT_ROW 123
#define IDS_RECT_ROW 124
#define IDS_READ_ONLY_COLOR_ROW 125
#define IDS_COLOR_WITHOUT_VALUE_ROW 126
#define IDS_FONT_WITHOUT_STYLE_ROW 127
#define IDS_YES_NO_ROW 130
#define IDS_UNMATCHED_TEXT_ROW 131
// Tab captions, listed by the container in page order 0, 1, 2.
#define IDS_IN_PLACE_PAGE 140
#define IDS_MODAL_PAGE 141
#define IDS_CHOICE_PAGE 142
