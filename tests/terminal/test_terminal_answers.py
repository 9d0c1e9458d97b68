"""The terminal's answers of the built program, without a display: --when=NAME and --almanac as
tab-separated tables with a header line, times in the time zone of TZ with its offset, the
feature's name matched as the search field matches it, exit status 2 with a message for what
cannot be answered, and status 1 with a message for an answer that cannot be written. The chart
that --chart=FILE writes as a PDF or a PNG, its refusals before any work, and the files it cannot
write, the old file left as it was. Then the start without a display, which says so instead of
aborting, and the start with a settings file that cannot be read safely, which goes on with the
default settings.

    KESTRUNE_BINARY=build/kestrune python3 -m unittest -v tests.terminal.test_terminal_answers
"""

import datetime
import os
import re
import resource
import signal
import stat
import struct
import subprocess
import tempfile
import threading
import unittest

# POSIX TZ rules, which the C library reads without a time zone database.
CENTRAL_EUROPE = "CET-1CEST,M3.5.0,M10.5.0/3"
UTC = "UTC0"
WARSAW = "--observer=52.23,21.01,100"

NIGHTS_HEADER = [
    "date", "start", "end", "sun_start_deg", "sun_end_deg", "light", "moon_altitude_deg",
    "illuminated_fraction", "sub_observer_distance_deg",
]
ALMANAC_HEADER = ["date", "moonrise", "transit", "moonset", "illuminated_fraction"]
PHASES = {"new_moon", "first_quarter", "full_moon", "last_quarter"}
ISO_TIME = re.compile(r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d(:\d\d)?$")
PHASE_ORDER = ["new_moon", "first_quarter", "full_moon", "last_quarter"]
# Generous for a loaded two-core machine; a run that passes ends long before.
PROCESS_TIMEOUT_SECONDS = 120
TWO_DECIMALS = re.compile(r"^-?\d+\.\d\d$")
THREE_DECIMALS = re.compile(r"^\d\.\d\d\d$")


def environment_without_display(**settings):
    """The environment of a run without any display, with the variables given set."""
    environment = {
        key: value for key, value in os.environ.items()
        if key not in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM",
                       "XDG_SESSION_TYPE")
    }
    environment.update(settings)
    return environment


def run(arguments, zone=CENTRAL_EUROPE, stdout=subprocess.PIPE, **options):
    """The program's status, standard output and standard error, without a display; the standard
    output goes where `stdout` says (then read as None when it is not a pipe)."""
    result = subprocess.run(
        [os.environ["KESTRUNE_BINARY"], *arguments], env=environment_without_display(TZ=zone),
        stdout=stdout, stderr=subprocess.PIPE, text=True, timeout=PROCESS_TIMEOUT_SECONDS,
        check=False, **options)
    return result.returncode, result.stdout, result.stderr


def instant(text):
    """An ISO 8601 time with its offset as an aware datetime."""
    return datetime.datetime.fromisoformat(text)


class NightsTest(unittest.TestCase):
    """--when=NAME: one line per window, in time order, each within the thresholds."""

    @classmethod
    def setUpClass(cls):
        cls.status, cls.out, cls.error = run(
            ["--when=Plato", WARSAW, "--from=2027-01-01T00:00:00Z", "--days=60"])

    def test_header_and_columns(self):
        self.assertEqual((self.status, self.error), (0, ""))
        self.assertTrue(self.out.endswith("\n"))
        lines = self.out.splitlines()
        self.assertEqual(lines[0].split("\t"), NIGHTS_HEADER)
        rows = [line.split("\t") for line in lines[1:]]
        self.assertGreaterEqual(len(rows), 4)
        begin = instant("2027-01-01T00:00:00+00:00")
        previous_end = begin
        for row in rows:
            self.assertEqual(len(row), len(NIGHTS_HEADER), row)
            date, start, end, sun_start, sun_end, light, moon, fraction, distance = row
            for time in (start, end):
                self.assertRegex(time, ISO_TIME)
                # January and February: Central European Time, an hour ahead of UTC.
                self.assertTrue(time.endswith("+01:00"), time)
            self.assertEqual(date, start[:10])
            self.assertLessEqual(previous_end, instant(start))
            self.assertLess(instant(start), instant(end))
            previous_end = instant(end)
            for angle in (sun_start, sun_end, moon, distance):
                self.assertRegex(angle, TWO_DECIMALS)
            for sun in (float(sun_start), float(sun_end)):
                self.assertTrue(1.99 <= sun <= 20.01, row)
            self.assertEqual(light, "morning" if float(sun_end) > float(sun_start) else "evening")
            self.assertGreaterEqual(float(moon), 15.0)
            self.assertRegex(fraction, THREE_DECIMALS)
            self.assertLessEqual(float(distance), 90.0)
        self.assertLessEqual(previous_end, begin + datetime.timedelta(days=60))
        self.assertEqual({row[5] for row in rows}, {"morning", "evening"})

    def test_the_zone_changes_the_offsets_not_the_instants(self):
        status, out, _ = run(
            ["--when=Plato", WARSAW, "--from=2027-01-01T00:00:00Z", "--days=60"], zone=UTC)
        self.assertEqual(status, 0)
        here = [line.split("\t") for line in self.out.splitlines()[1:]]
        there = [line.split("\t") for line in out.splitlines()[1:]]
        self.assertEqual(len(here), len(there))
        for local, universal in zip(here, there):
            self.assertTrue(universal[1].endswith("+00:00"), universal)
            self.assertEqual(instant(local[1]), instant(universal[1]))
            self.assertEqual(instant(local[2]), instant(universal[2]))
            self.assertEqual(local[3:], universal[3:])

    def test_case_accents_and_either_language(self):
        for name in ("PLATÓ", "plato"):
            with self.subTest(name=name):
                self.assertEqual(
                    run([f"--when={name}", WARSAW, "--from=2027-01-01T00:00:00Z",
                         "--days=60"])[:2], (0, self.out))
        for polish, english in (("morze deszczow", "Mare Imbrium"),
                                ("Kopernik", "Copernicus")):
            with self.subTest(name=polish):
                arguments = [WARSAW, "--from=2027-01-01T00:00:00Z", "--days=30"]
                found = run([f"--when={polish}", *arguments])
                self.assertEqual(found[0], 0, found[2])
                self.assertEqual(found[1], run([f"--when={english}", *arguments])[1])
                self.assertGreater(len(found[1].splitlines()), 1)

    def test_blanks_around_the_name(self):
        for name in ("Plato ", " Plato", "\tplato  "):
            with self.subTest(name=name):
                self.assertEqual(
                    run([f"--when={name}", WARSAW, "--from=2027-01-01T00:00:00Z",
                         "--days=60"])[:2], (0, self.out))

    def test_ninety_days_unless_told(self):
        status, out, _ = run(["--when=Plato", WARSAW, "--from=2027-01-01T00:00:00Z"])
        self.assertEqual(status, 0)
        rows = [line.split("\t") for line in out.splitlines()[1:]]
        last_end = max(instant(row[2]) for row in rows)
        self.assertGreater(last_end, instant("2027-03-15T00:00:00+00:00"))
        self.assertLessEqual(last_end, instant("2027-04-01T00:00:00+00:00"))


class AlmanacTest(unittest.TestCase):
    """--almanac: one line per local day, then the phases."""

    def tables(self, arguments, zone=CENTRAL_EUROPE):
        status, out, error = run(arguments, zone)
        self.assertEqual((status, error), (0, ""))
        days, phases = out.split("\n\n")
        return ([line.split("\t") for line in days.splitlines()],
                [line.split("\t") for line in phases.splitlines()])

    def test_thirty_days_and_their_phases(self):
        days, phases = self.tables(["--almanac", WARSAW, "--from=2027-01-10T12:00:00+01:00"])
        self.assertEqual(days[0], ALMANAC_HEADER)
        self.assertEqual(len(days), 31)
        first = datetime.date(2027, 1, 10)
        missing = 0
        for number, row in enumerate(days[1:]):
            self.assertEqual(len(row), len(ALMANAC_HEADER), row)
            self.assertEqual(row[0], str(first + datetime.timedelta(days=number)))
            for event in row[1:4]:
                if event == "none":
                    missing += 1
                    continue
                self.assertRegex(event, ISO_TIME)
                self.assertEqual(event[:10], row[0])
            self.assertRegex(row[4], THREE_DECIMALS)
        # The Moon comes about 50 minutes later each day: a month skips each event once.
        self.assertGreaterEqual(missing, 2)
        self.assertEqual(phases[0], ["phase", "instant"])
        self.assertGreaterEqual(len(phases), 5)
        begin = instant("2027-01-10T00:00:00+01:00")
        for phase, time in phases[1:]:
            self.assertIn(phase, PHASES)
            self.assertTrue(begin <= instant(time) < begin + datetime.timedelta(days=30))
        # New moon, first quarter, full moon and last quarter follow each other in turn.
        for (earlier, _), (later, _) in zip(phases[1:], phases[2:]):
            self.assertEqual(PHASE_ORDER.index(later), (PHASE_ORDER.index(earlier) + 1) % 4)
        # A full moon's day has a fraction near 1, a new moon's near 0; at the first quarter half
        # the disc is lit and more each day, at the last quarter less each day.
        fractions = {row[0]: float(row[4]) for row in days[1:]}
        for phase, time in phases[1:]:
            if phase in ("new_moon", "full_moon"):
                self.assertAlmostEqual(fractions[time[:10]], phase == "full_moon", delta=0.03)
                continue
            date = datetime.date.fromisoformat(time[:10])
            before = fractions.get(str(date - datetime.timedelta(days=1)))
            after = fractions.get(str(date + datetime.timedelta(days=1)))
            self.assertAlmostEqual(fractions[time[:10]], 0.5, delta=0.12)
            if before is not None and after is not None:
                self.assertEqual(after > before, phase == "first_quarter", (phase, time))

    def test_a_date_the_zone_skipped(self):
        # Samoa moved across the date line: 2011-12-29 at -10:00 was followed by 2011-12-31 at
        # +14:00, and 2011-12-30 never happened there.
        days, _ = self.tables(
            ["--almanac", "--observer=-13.83,-171.76", "--from=2011-12-28T12:00:00-10:00",
             "--days=5"], zone="Pacific/Apia")
        self.assertEqual([row[0] for row in days[1:]],
                         ["2011-12-28", "2011-12-29", "2011-12-31", "2012-01-01"])
        for row in days[1:]:
            for event in row[1:4]:
                if event != "none":
                    self.assertEqual(event[:10], row[0], row)
        self.assertEqual({row[0]: {event[-6:] for event in row[1:4] if event != "none"}
                          for row in days[1:]}["2012-01-01"], {"+14:00"})

    def test_offsets_with_seconds(self):
        # Amsterdam kept its local mean time until 1937: summer time was 1 h 19 min 32 s ahead of
        # UTC. Each local time with its offset names the instant that UTC's table gives (the
        # search for an event within a day pins it to a second or two of the same instant in
        # another day's bounds; without the offset's seconds it would be half a minute off).
        arguments = ["--almanac", "--observer=52.37,4.89"]
        local, local_phases = self.tables([*arguments, "--from=1937-06-01T00:00:00Z", "--days=3"],
                                          zone="Europe/Amsterdam")
        universal, universal_phases = self.tables([*arguments, "--from=1937-05-31T00:00:00Z",
                                                   "--days=5"], zone=UTC)
        events = [event for row in local[1:] for event in row[1:4] if event != "none"]
        universal_events = [instant(event) for row in universal[1:] for event in row[1:4]
                            if event != "none"]
        self.assertGreaterEqual(len(events), 6)
        for event in events:
            self.assertRegex(event, ISO_TIME)
            self.assertTrue(event.endswith("+01:19:32"), event)
            nearest = min(abs((instant(event) - other).total_seconds())
                          for other in universal_events)
            self.assertLessEqual(nearest, 2, event)
        for phase, time in local_phases[1:]:
            self.assertIn([phase, instant(time).astimezone(datetime.timezone.utc).isoformat()],
                          [[name, instant(other).isoformat()]
                           for name, other in universal_phases[1:]])

    def test_the_clock_change(self):
        days, _ = self.tables(
            ["--almanac", WARSAW, "--from=2027-03-25T00:00:00+01:00", "--days=6"])
        offsets = {row[0]: {event[-6:] for event in row[1:4] if event != "none"}
                   for row in days[1:]}
        self.assertEqual(offsets["2027-03-27"], {"+01:00"})
        self.assertEqual(offsets["2027-03-29"], {"+02:00"})


class RefusalTest(unittest.TestCase):
    """Exit status 2, nothing on the standard output, and a message naming what to do."""

    def refused(self, arguments):
        status, out, error = run(arguments)
        self.assertEqual((status, out), (2, ""), error)
        self.assertTrue(error.startswith("kestrune: "), error)
        return error

    def names_offered(self, error):
        return error.split(": ")[-1].rstrip(".\n").split("; ")

    def test_several_features_fit(self):
        error = self.refused(["--when=Plat", WARSAW])
        self.assertIn("several features equally well", error)
        names = self.names_offered(error.replace("; give the whole name of one", ""))
        self.assertTrue(2 <= len(names) <= 5, names)
        self.assertIn("Plato B", names)

    def test_no_feature_fits(self):
        error = self.refused(["--when=Platoxq", WARSAW])
        self.assertIn("no feature's name holds that text; names close to it", error)
        names = self.names_offered(error)
        self.assertTrue(1 <= len(names) <= 5, names)
        self.assertTrue(all(name.lower().startswith("plat") for name in names), names)

    def test_bad_requests(self):
        for arguments, message in (
                (["--when=Plato"], "--when needs --observer"),
                (["--almanac", "--observer=52,200"], "longitude 200 is out of range"),
                (["--almanac", WARSAW, "--days=0"], "--days: '0'"),
                (["--almanac", WARSAW, "--from=1899-12-31T00:00:00Z"], "1900 to 2100"),
                (["--almanac", WARSAW, "--from=2100-12-30T00:00:00Z"],
                 "the days reach outside the years 1900 to 2100"),
                (["--when=Plato", WARSAW, "--from=2100-12-30T00:00:00Z"],
                 "the plan's period reaches outside the years 1900 to 2100"),
                (["--when=Korolev", WARSAW], "Korolev lies 157 degrees from the middle of the "
                 "Moon's disc"),
                (["--when=Korolev", WARSAW], "so it can never be seen from the Earth.")):
            with self.subTest(arguments=arguments):
                self.assertIn(message, self.refused(arguments))


# One of each kind of answer the program writes on its standard output.
ANSWERS = {
    "help": ["--help"],
    "version": ["--version"],
    "almanac": ["--almanac", WARSAW, "--from=2027-01-10T12:00:00+01:00", "--days=2"],
    "nights": ["--when=Plato", WARSAW, "--from=2027-01-01T00:00:00Z", "--days=30"],
}


class OutputFailureTest(unittest.TestCase):
    """An answer that cannot be written: a message and status 1, or, for a reader that has gone
    away, the quiet end of a Unix tool."""

    def test_a_full_device(self):
        with open("/dev/full", "w", encoding="utf-8") as full:
            for kind, arguments in ANSWERS.items():
                with self.subTest(answer=kind):
                    status, _, error = run(arguments, stdout=full)
                    self.assertEqual(
                        (status, error),
                        (1, "kestrune: cannot write the answer: No space left on device\n"))

    def test_a_closed_standard_output(self):
        for kind, arguments in ANSWERS.items():
            with self.subTest(answer=kind):
                status, _, error = run(arguments, stdout=None,
                                       preexec_fn=lambda: os.close(1))
                self.assertEqual(
                    (status, error), (1, "kestrune: cannot write the answer: Bad file descriptor\n"))

    def test_a_refusal_needs_no_standard_output(self):
        status, _, error = run(["--when=Platoxq", WARSAW], stdout=None,
                               preexec_fn=lambda: os.close(1))
        self.assertEqual(status, 2)
        self.assertIn("no feature's name holds that text", error)
        self.assertNotIn("cannot write", error)

    def test_a_reader_gone_away(self):
        # The signal of a closed pipe ends the program, as it ends any Unix tool; where it is
        # ignored, the program ends by itself, without a word either.
        for ignored in (False, True):
            for kind, arguments in ANSWERS.items():
                with self.subTest(answer=kind, signal_ignored=ignored):
                    reading, writing = os.pipe()
                    os.close(reading)
                    try:
                        status, _, error = run(
                            arguments, stdout=writing,
                            preexec_fn=(lambda: signal.signal(signal.SIGPIPE, signal.SIG_IGN))
                            if ignored else None)
                    finally:
                        os.close(writing)
                    self.assertEqual((status, error), (1 if ignored else -signal.SIGPIPE, ""))


JANUARY_3 = "--from-earth=2027-01-03T20:00:00Z"
# Where the file system stops a file: with SIGXFSZ ignored a write beyond it fails as a full disk's
# does.
SMALL_FILE_LIMIT_BYTES = 64 * 1024


def pdf_text(path):
    """The text poppler's pdftotext reads from the file, every run of blanks one blank."""
    return " ".join(subprocess.run(["pdftotext", "-enc", "UTF-8", path, "-"], capture_output=True,
                                   text=True, check=True).stdout.split())


def pdf_paper(path):
    """The page's paper as pdfinfo names it: "A4", "letter"."""
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
    return re.search(r"^Page size:.*\((\w+)\)$", info, re.M).group(1)


def png_size(path):
    """The width and height in a PNG file's header."""
    with open(path, "rb") as picture:
        header = picture.read(24)
    assert header[:8] == b"\x89PNG\r\n\x1a\n", header
    return struct.unpack(">II", header[16:24])


class ChartTest(unittest.TestCase):
    """--chart=FILE: the chart of the Moon from the Earth written as a PDF or a PNG without a
    display, with the remembered choices unless the line gives others; refusals of the line before
    any work, and files that cannot be written, each with status 2 and the old file intact."""

    def setUp(self):
        folder = tempfile.TemporaryDirectory()  # pylint: disable=consider-using-with
        self.addCleanup(folder.cleanup)
        self.folder = folder.name
        self.settings = os.path.join(self.folder, "settings")

    def chart(self, arguments, limit_bytes=None, **settings):
        """Status, standard output and standard error of a chart's run from the test's folder,
        with settings of its own, no display and no runtime folder."""
        environment = environment_without_display(TZ=CENTRAL_EUROPE,
                                                  XDG_CONFIG_HOME=self.settings, **settings)
        environment.pop("XDG_RUNTIME_DIR", None)

        def limit_file_size():
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit_bytes, limit_bytes))

        result = subprocess.run(
            [os.environ["KESTRUNE_BINARY"], *arguments], env=environment, cwd=self.folder,
            capture_output=True, text=True, timeout=PROCESS_TIMEOUT_SECONDS, check=False,
            preexec_fn=limit_file_size if limit_bytes else None)
        return result.returncode, result.stdout, result.stderr

    def in_folder(self, name):
        return os.path.join(self.folder, name)

    def test_a_pdf(self):
        answer = self.chart(["--chart=moon.pdf", JANUARY_3, WARSAW, "--orientation=zenith,mirrored",
                             "--mark=Plato"], LC_ALL="C.UTF-8")
        self.assertEqual(answer, (0, "", ""))
        text = pdf_text(self.in_folder("moon.pdf"))
        for line in ("The Moon from the Earth · local time 2027-01-03 21:00 (UTC+01:00) · "
                     "2027-01-03 20:00 UTC",
                     "Observer: 52.230 N, 21.010 E, 100 m",
                     "Orientation: up is the zenith, mirrored (star diagonal) · N, E, S, W at the "
                     "edge: the sky's directions · red mark: the Moon's north pole",
                     "Libration longitude "):
            self.assertIn(line, text)
        self.assertEqual(pdf_paper(self.in_folder("moon.pdf")), "A4")

    def test_the_instrument(self):
        """The instrument the line gives is described in the header (no aperture given: no exit
        pupil); without one, the one in use, the default set's on a first run. The text reads back
        as typed: "field" is not one glyph for "fi", and the no-break space of "1 200" reads as a
        blank."""
        answer = self.chart(["--chart=given.pdf", JANUARY_3, WARSAW, "--mark=Plato",
                             "--instrument=1200,10,52,2"], LC_ALL="C.UTF-8")
        self.assertEqual(answer, (0, "", ""))
        self.assertIn("1200 mm telescope (1 200 mm) with a factor of 2× and 10 mm eyepiece: "
                      "×240, field 13.0′", pdf_text(self.in_folder("given.pdf")))
        answer = self.chart(["--chart=in-use.pdf", JANUARY_3, WARSAW], LC_ALL="C.UTF-8")
        self.assertEqual(answer, (0, "", ""))
        self.assertIn("Newtonian 200/1200 (1 200 mm, ⌀ 200 mm) and Plössl 25 mm: ×48, field "
                      "65.0′, exit pupil 4.2 mm", pdf_text(self.in_folder("in-use.pdf")))

    def test_the_locales_paper(self):
        for locale, paper in (("en_US.UTF-8", "letter"), ("es_MX.UTF-8", "letter"),
                              ("pl_PL.UTF-8", "A4"), ("en_GB.UTF-8", "A4")):
            with self.subTest(locale=locale):
                self.assertEqual(self.chart(["--chart=moon.pdf", JANUARY_3], LC_ALL=locale)[0], 0)
                self.assertEqual(pdf_paper(self.in_folder("moon.pdf")), paper)

    def test_a_png(self):
        for arguments, side in ((["--chart-size=640"], 640), ([], 2000)):
            with self.subTest(arguments=arguments):
                answer = self.chart(["--chart=Moon.PNG", JANUARY_3, *arguments])
                self.assertEqual(answer, (0, "", ""))
                self.assertEqual(png_size(self.in_folder("Moon.PNG")), (side, side))

    def test_the_remembered_choices_hold_unless_the_line_gives_others(self):
        os.makedirs(os.path.join(self.settings, "Brelvane"))
        with open(os.path.join(self.settings, "Brelvane", "Kestrune.conf"), "w",
                  encoding="utf-8") as conf:
            conf.write("[fromEarth]\nzenithUp=true\nmirrored=true\n\n"
                       "[observer]\nplace=\"-33.9,18.4,15\"\n")
        self.assertEqual(self.chart(["--chart=moon.pdf", JANUARY_3])[0], 0)
        text = pdf_text(self.in_folder("moon.pdf"))
        self.assertIn("Orientation: up is the zenith, mirrored (star diagonal)", text)
        self.assertIn("Observer: 33.900 S, 18.400 E, 15 m", text)
        self.assertEqual(self.chart(["--chart=moon.pdf", JANUARY_3, "--orientation=north",
                                     WARSAW])[0], 0)
        text = pdf_text(self.in_folder("moon.pdf"))
        self.assertIn("Orientation: up is the celestial north ·", text)
        self.assertIn("Observer: 52.230 N, 21.010 E, 100 m", text)

    def test_refused_before_any_work(self):
        for arguments, message in (
                (["--chart=moon.pdf"], "--chart needs --from-earth=INSTANT"),
                (["--chart=moon.pdf", JANUARY_3, "--orientation=upside"],
                 "--orientation: 'upside' is not north or zenith"),
                (["--chart=moon.pdf", JANUARY_3, "--orientation=zenith,flipped"],
                 "--orientation: 'flipped' is not turned or mirrored"),
                (["--chart=moon.png", JANUARY_3, "--chart-size=499"],
                 "--chart-size: '499' is not a whole number of pixels from 500 to 8000."),
                (["--chart=moon.png", JANUARY_3, "--chart-size=8001"],
                 "--chart-size: '8001' is not a whole number of pixels from 500 to 8000."),
                (["--chart=moon.pdf", JANUARY_3, "--chart-size=1000"],
                 "--chart-size gives a PNG chart's side"),
                (["--chart=moon.jpg", JANUARY_3], "ends in neither .pdf nor .png"),
                (["--chart=moon.pdf", "--from-earth=2101-01-01T00:00:00Z"],
                 "lies outside the years 1900 to 2100")):
            with self.subTest(arguments=arguments):
                status, out, error = self.chart(arguments)
                self.assertEqual((status, out), (2, ""), error)
                lines = error.splitlines()
                self.assertEqual(len(lines), 2, error)
                self.assertTrue(lines[0].startswith("kestrune: "), error)
                self.assertIn(message, lines[0])
                self.assertEqual(lines[1], "Try 'kestrune --help'.")
                self.assertEqual(os.listdir(self.folder), [])

    def test_a_mark_that_names_no_feature(self):
        status, out, error = self.chart(["--chart=moon.pdf", JANUARY_3, "--mark=Platoxq"])
        self.assertEqual((status, out), (2, ""))
        self.assertTrue(error.startswith(
            "kestrune: --mark: no feature's name holds that text; names close to it: "), error)
        self.assertEqual(os.listdir(self.folder), [])

    def test_files_that_cannot_be_written(self):
        """Each refused with the path and the system's reason; the old file as it was, and no
        temporary file left."""
        old = b"the old chart"
        cases = [
            ("a missing folder", "missing/moon.pdf", None,
             "cannot create {path}: No such file or directory"),
            ("a folder in the file's place", "folder.pdf", None,
             "cannot create {path}: Filename refers to a directory"),
            ("below a file", "old.pdf/moon.png", None, "cannot create {path}: Not a directory"),
            ("a full disk, PDF", "old.pdf", SMALL_FILE_LIMIT_BYTES,
             "cannot write {path}: File too large"),
            ("a full disk, PNG", "old.png", SMALL_FILE_LIMIT_BYTES,
             "cannot write {path}: File too large"),
        ]
        if os.geteuid() != 0:  # the superuser writes in a read-only folder all the same
            cases.append(("a read-only folder", "locked/moon.pdf", None,
                          "cannot create {path}: Permission denied"))
        for name, path, limit_bytes, message in cases:
            with self.subTest(case=name):
                for file in ("old.pdf", "old.png"):
                    with open(self.in_folder(file), "wb") as chart:
                        chart.write(old)
                os.makedirs(self.in_folder("folder.pdf"), exist_ok=True)
                os.makedirs(self.in_folder("locked"), mode=0o555, exist_ok=True)
                before = sorted(os.listdir(self.folder))
                status, out, error = self.chart([f"--chart={path}", JANUARY_3],
                                                limit_bytes=limit_bytes)
                self.assertEqual((status, out, error),
                                 (2, "", "kestrune: " + message.format(path=path) + "\n"))
                self.assertEqual(sorted(os.listdir(self.folder)), before)
                self.assertEqual(os.listdir(self.in_folder("locked")), [])
                for file in ("old.pdf", "old.png"):
                    with open(self.in_folder(file), "rb") as chart:
                        self.assertEqual(chart.read(), old)


def display_refusal(arguments, **settings):
    """The status and standard error of a start of the windows, refused for want of a display."""
    with tempfile.TemporaryDirectory() as folder:
        environment = environment_without_display(XDG_CONFIG_HOME=folder,
                                                  XDG_RUNTIME_DIR=folder, **settings)
        result = subprocess.run(
            [os.environ["KESTRUNE_BINARY"], *arguments], env=environment, capture_output=True,
            text=True, timeout=PROCESS_TIMEOUT_SECONDS, check=False)
    return result.returncode, result.stderr


class NoDisplayTest(unittest.TestCase):
    """A start of the windows without a display says what is wrong and what to do, and ends with
    status 1 instead of the toolkit's abort."""

    def assert_refused(self, status, error, tried):
        self.assertEqual(status, 1, error)
        self.assertTrue(error.startswith("kestrune: cannot open the display: " + tried), error)
        for advice in ("graphical session", "DISPLAY", "WAYLAND_DISPLAY", "--almanac",
                       "--when=NAME", "kestrune --help"):
            self.assertIn(advice, error)

    def test_no_display_set(self):
        for arguments in ([], ["--sunlight"], ["--from-earth=2026-12-17T00:00:00Z"],
                          [WARSAW, "--sunlight=2026-12-17T00:00:00Z"]):
            with self.subTest(arguments=arguments):
                self.assert_refused(*display_refusal(arguments),
                                    "no X11 display is named (DISPLAY is not set).")

    def test_a_display_that_does_not_answer(self):
        self.assert_refused(*display_refusal([], DISPLAY=":4711"),
                            "the X11 display ':4711' does not answer.")
        self.assert_refused(*display_refusal(["-display", ":4712"], DISPLAY=":4711"),
                            "the X11 display ':4712' does not answer.")

    def test_a_wayland_session_without_its_compositor(self):
        self.assert_refused(
            *display_refusal([], XDG_SESSION_TYPE="wayland"),
            "the Wayland display 'wayland-0' does not answer; no X11 display is named")

    def test_the_terminal_answers_need_no_display(self):
        for kind, arguments in ANSWERS.items():
            with self.subTest(answer=kind):
                status, out, error = run(arguments)
                self.assertEqual((status, error), (0, ""))
                self.assertTrue(out)


class SettingsFileTest(unittest.TestCase):
    """A settings file that cannot be read safely: a named pipe, whose reading would wait for a
    writer forever, or a file far larger than any settings. The program starts (here on the
    offscreen platform, which needs no display) with the default settings, says so once, and
    leaves the file as it is."""

    def start_with(self, make_file, name="Brelvane/Kestrune.conf"):
        """Starts the program with the settings file that make_file(path) makes, waits for its
        word about the file, ends it, and gives that word and the file's state after the run."""
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            make_file(path)
            before = os.stat(path)
            environment = environment_without_display(
                XDG_CONFIG_HOME=folder, XDG_RUNTIME_DIR=folder, QT_QPA_PLATFORM="offscreen",
                DBUS_SESSION_BUS_ADDRESS="unix:path=" + os.path.join(folder, "no-bus"))
            program = subprocess.Popen(
                [os.environ["KESTRUNE_BINARY"]], env=environment, stdout=subprocess.DEVNULL,
                stderr=subprocess.PIPE, text=True)
            said = []

            def read_until_the_word():
                for line in program.stderr:
                    if line.startswith("kestrune: "):
                        said.append(line)
                        return

            reader = threading.Thread(target=read_until_the_word, daemon=True)
            reader.start()
            reader.join(PROCESS_TIMEOUT_SECONDS)
            program.terminate()
            program.wait(PROCESS_TIMEOUT_SECONDS)
            program.stderr.close()
            after = os.stat(path)
            self.assertEqual(
                (stat.S_IFMT(after.st_mode), after.st_size, after.st_mtime_ns, after.st_ino),
                (stat.S_IFMT(before.st_mode), before.st_size, before.st_mtime_ns, before.st_ino))
            self.assertTrue(said, "no word about the settings file before the time-out")
            return said[0], path

    def test_a_named_pipe(self):
        for name in ("Brelvane/Kestrune.conf", "Brelvane.conf"):
            with self.subTest(file=name):
                said, path = self.start_with(os.mkfifo, name)
                self.assertEqual(
                    said, f"kestrune: the settings file {path} is not a regular file: this run "
                    "starts from the default settings and keeps none of them when it ends; the "
                    "file is left as it is.\n")

    def test_a_file_too_large(self):
        def make_large_file(path):
            with open(path, "wb") as large:
                large.truncate(3 * 1024 * 1024)

        said, path = self.start_with(make_large_file)
        self.assertTrue(said.startswith(
            f"kestrune: the settings file {path} holds 3.1 MB, more than the settings ever take "
            "(at most 1 MiB): this run starts from the default settings"), said)


if __name__ == "__main__":
    unittest.main()
