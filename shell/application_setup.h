#pragma once

class QApplication;

// The face every Chinese text is drawn in. Han characters share code points
// across Chinese, Japanese and Korean, and the face chosen decides which
// glyph forms appear; under a C or UTF-8 locale fontconfig would otherwise
// pick the Japanese ones.
inline constexpr const char* simplifiedChineseFace = "Noto Sans CJK SC";

// What the tool sets once for the whole application: its name (which names
// its data folder) and its desktop entry's; the interface and the
// design controls' font family (微软雅黑, which the generated program names,
// and which this machine need not have) are drawn in simplifiedChineseFace,
// and Qt's and QScintilla's own texts (context menus, dialog buttons) come
// out in simplified Chinese whatever the locale. Call it right after the
// QApplication is made, before any widget exists: fonts already resolved
// would keep their faces.
void prepareApplication(QApplication& application);
