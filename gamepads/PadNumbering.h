// Where a platform's gamepads have the parts that Gamepads gives a meaning:
// the four face buttons, Start, the d-pad's left and right, and the left
// stick's x. One line per platform, beside the one meaning.
#ifndef PAD_NUMBERING_H
#define PAD_NUMBERING_H

struct PadNumbering {
    int first_face_button;   // the four face buttons are this one and the three after it
    int start_button;
    // The d-pad's left and right as buttons; none (-1) where the d-pad is a hat.
    int dpad_left_button;
    int dpad_right_button;
    int stick_x_axis;
};

// Common pads under Linux, as SDL 1.2 numbers them (the Xbox pad's layout,
// which others copy): face buttons 0 to 3, Start 7, the d-pad as hats.
inline constexpr PadNumbering linux_pads{0, 7, -1, -1, 0};
// A browser's standard gamepad: face buttons 0 to 3, Start 9, the d-pad
// as buttons 12 to 15 (up, down, left, right).
inline constexpr PadNumbering browser_pads{0, 9, 14, 15, 0};

#endif
