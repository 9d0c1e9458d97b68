"""Starting Kestrune in an X session the way a user meets it: the main window maximized, the
information dialog on top, which is dismissed with its OK button unless asked otherwise."""

from .layout import DIALOG
from .x11session import X11Session, wait_until

TITLE = "Kestrune v1.0"


def open_main_window(session: X11Session, binary: str, dismiss_dialog: bool = True,
                     scale: int = 1, arguments=(), settings=None):
    """Starts the program (at a Qt scale factor, with the command-line arguments given, and the
    settings folder of an earlier start when given one) and waits for its maximized main window
    and its dialog; returns the dialog's window, or None once it is dismissed."""
    extra_env = {"QT_SCALE_FACTOR": str(scale)} if scale != 1 else None
    session.start_program(binary, TITLE, extra_env=extra_env, arguments=arguments,
                          settings=settings)
    wait_until(lambda: "MAXIMIZED_VERT" in session.window_states(),
               "the main window to open maximized")
    dialog_size = (DIALOG.size[0] * scale, DIALOG.size[1] * scale)
    dialog = wait_until(lambda: session.find_dialog(dialog_size), "the information dialog")
    if not dismiss_dialog:
        return dialog
    ok = DIALOG.centre_of("Button1")
    session.click_client(ok[0] * scale, ok[1] * scale, window=dialog)
    wait_until(lambda: session.find_dialog(dialog_size) is None, "the dialog to close")
    return None
