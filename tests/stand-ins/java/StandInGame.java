import java.io.File;
import java.io.PrintStream;
import java.lang.management.ManagementFactory;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.ArrayList;
import java.util.HexFormat;
import java.util.List;

/** Stands in for the game: reports how it was started, then does what the script in its folder says. */
public class StandInGame {
    private static final Path SCRIPT = Path.of("stand-in.script");
    private static final Path REPORT = Path.of("stand-in.report");
    private static final Path EXIT = Path.of("stand-in.exit");
    private static final PrintStream OUT = System.out;

    /** What the loaders' version files start in its place. */
    public static class Loader {
        public static void main(String[] arguments) throws Exception {
            run("Loader", arguments);
        }
    }

    public static void main(String[] arguments) throws Exception {
        run("Game", arguments);
    }

    private static void run(String entry, String[] arguments) throws Exception {
        report(entry, arguments);
        List<String> usual = List.of("event Sound engine started", "stay");
        for (String step : Files.exists(SCRIPT) ? Files.readAllLines(SCRIPT) : usual) {
            String[] words = (step + " ").split(" ", 2);
            perform(words[0], words[1].substring(0, Math.max(0, words[1].length() - 1)));
        }
    }

    private static void report(String entry, String[] arguments) throws Exception {
        List<String> lines = new ArrayList<>(List.of("entry " + entry, "pid " + ProcessHandle.current().pid()));
        for (String argument : arguments) lines.add("arguments " + argument);
        for (String argument : ManagementFactory.getRuntimeMXBean().getInputArguments()) lines.add("jvm " + argument);
        for (String jar : System.getProperty("java.class.path").split(File.pathSeparator)) lines.add("classpath " + jar);
        String[] natives = new File(System.getProperty("java.library.path")).list();
        for (String name : natives == null ? new String[0] : natives) lines.add("natives " + name);
        Files.move(Files.write(Path.of("stand-in.new"), lines), REPORT, StandardCopyOption.ATOMIC_MOVE);
    }

    private static void perform(String action, String text) throws Exception {
        switch (action) {
            case "print" -> OUT.println(text);
            case "error" -> System.err.println(text);
            case "event" -> printEvent(text);
            case "bytes" -> OUT.write(HexFormat.of().parseHex(text));
            case "flood" -> flood(Integer.parseInt(text));
            case "write" -> write(text.split(" ", 2));
            case "sleep" -> Thread.sleep(Long.parseLong(text));
            case "grandchild" -> OUT.println("grandchild " + new ProcessBuilder("sleep", "300").inheritIO().start().pid());
            case "stay" -> stay();
            case "exit" -> System.exit(Integer.parseInt(text));
            default -> throw new IllegalArgumentException(action);
        }
    }

    private static void printEvent(String message) {
        OUT.println("<log4j:Event logger=\"game\" timestamp=\"" + System.currentTimeMillis()
                + "\" level=\"INFO\" thread=\"Render thread\">");
        OUT.println("  <log4j:Message><![CDATA[" + message + "]]></log4j:Message>");
        OUT.println("</log4j:Event>");
    }

    private static void flood(int count) {
        for (int line = 1; line <= count; line++) OUT.println("[Render thread/INFO] chunk update number " + line);
    }

    private static void write(String[] pathAndHex) throws Exception {
        Path file = Path.of(pathAndHex[0]).toAbsolutePath();
        Files.createDirectories(file.getParent());
        Files.write(file, HexFormat.of().parseHex(pathAndHex[1]));
    }

    /** Also ends when its folder is cleared away, so that no test leaves a game behind. */
    private static void stay() throws Exception {
        while (Files.exists(REPORT) && !(Files.exists(EXIT) && Files.size(EXIT) > 0)) Thread.sleep(25);
        if (!Files.exists(EXIT)) return;
        int code = Integer.parseInt(Files.readString(EXIT));
        Files.delete(EXIT);
        System.exit(code);
    }
}
