// Times the platform's own binary formatter on the rich reference save, for SaveCodecBench.
// Usage: mono SaveCodecBench.exe <RichSave.dat>; prints "encode_us <n>" and "decode_us <n>".
using System;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public static class SaveCodecBench {
    public static void Main(string[] args) {
        byte[] bytes = File.ReadAllBytes(args[0]);
        var formatter = new BinaryFormatter();
        object graph = formatter.Deserialize(new MemoryStream(bytes));
        var output = new MemoryStream(8192);
        for (int i = 0; i < 2000; i++) {
            output.SetLength(0);
            formatter.Serialize(output, graph);
            formatter.Deserialize(new MemoryStream(bytes));
        }
        const int rounds = 20000;
        var watch = Stopwatch.StartNew();
        for (int i = 0; i < rounds; i++) {
            output.SetLength(0);
            formatter.Serialize(output, graph);
        }
        double encode = watch.Elapsed.TotalMilliseconds * 1000.0 / rounds;
        watch.Restart();
        for (int i = 0; i < rounds; i++) {
            formatter.Deserialize(new MemoryStream(bytes));
        }
        double decode = watch.Elapsed.TotalMilliseconds * 1000.0 / rounds;
        if (output.Length != bytes.Length) {
            Console.Error.WriteLine("re-encoded size differs: " + output.Length + " vs " + bytes.Length);
        }
        Console.WriteLine("encode_us " + encode.ToString(System.Globalization.CultureInfo.InvariantCulture));
        Console.WriteLine("decode_us " + decode.ToString(System.Globalization.CultureInfo.InvariantCulture));
    }
}
