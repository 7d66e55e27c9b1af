import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.Path;

/**
 * Stands in for a current Forge or NeoForge installer. Like those, it writes the version file first and the
 * patched library last. A file "installer.fails" or "installer.hangs" in the target stops it in between.
 */
public class StandInInstaller {
    public static void main(String[] arguments) throws Exception {
        Path meta = Path.of(arguments[1]);
        if (!arguments[0].equals("--installClient") || !Files.exists(meta.resolve("launcher_profiles.json"))) {
            System.exit(2);
        }
        String[] targets = new String(entry("targets.txt")).split("\n");
        write(meta.resolve(targets[0]), entry("version.json"));

        for (int step = 1; step <= 20; step++) System.out.println("step " + step);
        if (Files.exists(meta.resolve("installer.fails"))) System.exit(1);
        while (Files.exists(meta.resolve("installer.hangs"))) Thread.sleep(25);
        write(meta.resolve(targets[1]), entry("patched.jar"));
    }

    private static byte[] entry(String name) throws Exception {
        try (InputStream stream = StandInInstaller.class.getResourceAsStream("/" + name)) {
            return stream.readAllBytes();
        }
    }

    private static void write(Path file, byte[] bytes) throws Exception {
        Files.createDirectories(file.getParent());
        Files.write(file, bytes);
    }
}
