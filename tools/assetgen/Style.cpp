#include "Style.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace assetgen::style {

namespace {

constexpr const char* fontFamily = "DejaVu Sans";
constexpr double pi = 3.14159265358979323846;

double advance(cairo_t* cr, const std::string& s) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, s.c_str(), &extents);
    return extents.x_advance;
}

}  // namespace

// Unhinted outlines with grey antialiasing: the same text at 1x and 2x has the same shape,
// and nothing depends on the machine's font settings.
void useFont(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, fontFamily, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
        cairo_font_options_create(), &cairo_font_options_destroy);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options.get());
}

Color darker(const Color& c, double amount) {
    const double k = 1.0 - std::clamp(amount, 0.0, 1.0);
    return {c.r * k, c.g * k, c.b * k, c.a};
}

Color lighter(const Color& c, double amount) {
    const double t = std::clamp(amount, 0.0, 1.0);
    return {c.r + (1.0 - c.r) * t, c.g + (1.0 - c.g) * t, c.b + (1.0 - c.b) * t, c.a};
}

void setColor(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void fill(cairo_t* cr, const Color& c) {
    cairo_save(cr);
    setColor(cr, c);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_restore(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    const double r = std::max(0.0, std::min({radius, w / 2, h / 2}));
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void panel(cairo_t* cr, double x, double y, double w, double h, const Color& face, double radius, double line) {
    cairo_save(cr);
    // The outline lies inside the rectangle, so a panel never spills out of its frame.
    const double inset = line / 2;
    roundedRect(cr, x + inset, y + inset, w - line, h - line, std::max(0.0, radius - inset));
    setColor(cr, face);
    if (line > 0) {
        cairo_fill_preserve(cr);
        setColor(cr, ink);
        cairo_set_line_width(cr, line);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// The anchor's y is the middle of the capital letters, so a line of text sits centred on it.
void text(cairo_t* cr, const std::string& s, double x, double y, double size, const Color& c, Align align,
          bool bold) {
    cairo_save(cr);
    useFont(cr, size, bold);
    cairo_text_extents_t capital;
    cairo_text_extents(cr, "H", &capital);
    const double width = advance(cr, s);
    double left = x;
    if (align == Align::Center) {
        left = x - width / 2;
    } else if (align == Align::Right) {
        left = x - width;
    }
    const double baseline = y - (capital.y_bearing / 2);  // y_bearing is negative: the cap height
    cairo_move_to(cr, left, baseline);
    setColor(cr, c);
    cairo_show_text(cr, s.c_str());
    cairo_restore(cr);
}

void fittedText(cairo_t* cr, const std::string& s, double x, double y, double size, double maxWidth,
                const Color& c, Align align) {
    cairo_save(cr);
    useFont(cr, size, true);
    const double width = advance(cr, s);
    cairo_restore(cr);
    const double fitted = (width > maxWidth && width > 0) ? size * maxWidth / width : size;
    text(cr, s, x, y, fitted, c, align, true);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, const Color& face) {
    cairo_save(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double radius = (i % 2 == 0) ? outer : inner;
        const double angle = -pi / 2 + i * pi / 5;
        const double px = cx + radius * std::cos(angle);
        const double py = cy + radius * std::sin(angle);
        if (i == 0) {
            cairo_move_to(cr, px, py);
        } else {
            cairo_line_to(cr, px, py);
        }
    }
    cairo_close_path(cr);
    setColor(cr, face);
    cairo_fill_preserve(cr);
    setColor(cr, ink);
    cairo_set_line_width(cr, std::max(1.5, outer * 0.07));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A flat button: an ink-outlined rounded face with a darker lip along its bottom. Pressed, the
// lip is gone and face and label sink by the lip's height and darken.
void button(cairo_t* cr, double w, double h, const Color& face, const std::string& label, bool pressed) {
    const double line = std::max(1.5, std::min(w, h) * 0.045);
    const double radius = std::min(w, h) * 0.22;
    const double lip = std::max(2.0, h * 0.08);
    cairo_save(cr);
    if (pressed) {
        const Color sunk = darker(face, 0.18);
        panel(cr, 0, 0, w, h, darker(face, 0.35), radius, line);
        panel(cr, 0, lip * 0.6, w, h - lip * 0.6, sunk, radius, line);
        if (!label.empty()) {
            fittedText(cr, label, w / 2, h / 2 + lip * 0.3, h * 0.34, w * 0.8, lighter(paper, 0.3));
        }
    } else {
        panel(cr, 0, 0, w, h, darker(face, 0.35), radius, line);
        panel(cr, 0, 0, w, h - lip, face, radius, line);
        // A soft highlight across the top third keeps the flat face from looking dull.
        cairo_save(cr);
        roundedRect(cr, line * 1.5, line * 1.5, w - line * 3, (h - lip) * 0.36, radius * 0.7);
        setColor(cr, Color{1, 1, 1, 0.18});
        cairo_fill(cr);
        cairo_restore(cr);
        if (!label.empty()) {
            fittedText(cr, label, w / 2, (h - lip) / 2, h * 0.34, w * 0.8, white);
        }
    }
    cairo_restore(cr);
}

}  // namespace assetgen::style
