<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>PictureTexts</name>
    <message>
        <source>Print 7 Day Pass</source>
        <translation>7-Tage-Pass drucken</translation>
    </message>
    <message>
        <source>My Workouts</source>
        <translation>Meine Trainings</translation>
    </message>
    <message>
        <source>Print Workout</source>
        <translation>Training drucken</translation>
    </message>
    <message>
        <source>Email A Friend</source>
        <translation>Freund einladen</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Profi</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Body Mass Index</source>
        <translation>Body-Mass-Index</translation>
    </message>
    <message>
        <source>Calorie Counter</source>
        <translation>Kalorienzähler</translation>
    </message>
    <message>
        <source>Calorie History</source>
        <translation>Kalorienverlauf</translation>
    </message>
    <message>
        <source>Heart Rate</source>
        <translation>Herzfrequenz</translation>
    </message>
    <message>
        <source>Interactive</source>
        <translation>Interaktiv</translation>
    </message>
    <message>
        <source>EASY</source>
        <translation>LEICHT</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>PROFI</translation>
    </message>
    <message>
        <source>10 MIN</source>
        <translation>10 MIN</translation>
    </message>
    <message>
        <source>20 MIN</source>
        <translation>20 MIN</translation>
    </message>
    <message>
        <source>25 MIN</source>
        <translation>25 MIN</translation>
    </message>
    <message>
        <source>30 MIN</source>
        <translation>30 MIN</translation>
    </message>
    <message>
        <source>Whey Isolate 5 lb</source>
        <translation>Whey-Isolat 2,3 kg</translation>
    </message>
    <message>
        <source>Lean Burn Formula</source>
        <translation>Fettverbrenner-Formel</translation>
    </message>
    <message>
        <source>Creatine Plus</source>
        <translation>Kreatin Plus</translation>
    </message>
    <message>
        <source>SAVE 30%</source>
        <translation>30% SPAREN</translation>
    </message>
    <message>
        <source>2 FOR 1</source>
        <translation>2 FÜR 1</translation>
    </message>
    <message>
        <source>SAVE 25%</source>
        <translation>25% SPAREN</translation>
    </message>
    <message>
        <source>Shop online ▸</source>
        <translation>Online kaufen ▸</translation>
    </message>
    <message>
        <source>Train with a partner!</source>
        <translation>Trainiere mit Partner!</translation>
    </message>
    <message>
        <source>Friends who work out together keep each other going: they train more often and push a little harder.</source>
        <translation>Wer mit Freunden trainiert, bleibt dran: Man trainiert öfter und gibt ein bisschen mehr.</translation>
    </message>
    <message>
        <source>Free 7 day gym pass</source>
        <translation>Gratis 7-Tage-Pass</translation>
    </message>
    <message>
        <source>Print a free 7-day pass for your friends and bring them along to a participating gym.</source>
        <translation>Drucke einen Gratis-Pass für 7 Tage und nimm deine Freunde mit in ein Partnerstudio.</translation>
    </message>
    <message>
        <source>Your free 7 day gym pass appears here once you have signed up.</source>
        <translation>Dein Gratis-Pass für 7 Tage erscheint hier, sobald du dich angemeldet hast.</translation>
    </message>
    <message>
        <source>PRINT FREE 7 DAY PASS</source>
        <translation>GRATIS-PASS DRUCKEN</translation>
    </message>
    <message>
        <source>START TODAY&apos;S WORKOUT</source>
        <translation>TRAINING STARTEN</translation>
    </message>
    <message>
        <source>Every day starts here: BrawnQuest plans today&apos;s workout for you.</source>
        <translation>Jeder Tag beginnt hier: BrawnQuest plant dein heutiges Training.</translation>
    </message>
    <message>
        <source>Exercises, weights and reps chosen for you</source>
        <translation>Übungen, Gewichte und Wiederholungen für dich</translation>
    </message>
    <message>
        <source>Every workout remembered</source>
        <translation>Jedes Training gespeichert</translation>
    </message>
    <message>
        <source>A free 7 day gym pass</source>
        <translation>Ein Gratis-Pass für 7 Tage</translation>
    </message>
    <message>
        <source>Welcome to BrawnQuest!</source>
        <translation>Willkommen bei BrawnQuest!</translation>
    </message>
    <message>
        <source>BrawnQuest plans your training for you. Every day it recommends the exercises, the weights and the number of repetitions, and it remembers each workout you complete, so every session builds on the last.</source>
        <translation>BrawnQuest plant dein Training. Jeden Tag empfiehlt es Übungen, Gewichte und Wiederholungen und merkt sich jedes Training, sodass jede Einheit auf der letzten aufbaut.</translation>
    </message>
    <message>
        <source>Before your first workout, find out at your gym how much weight you can handle for each exercise, or use your free 7-day pass and ask a trainer there.</source>
        <translation>Finde vor dem ersten Training im Studio heraus, wie viel Gewicht du bei jeder Übung schaffst, oder frage mit deinem Gratis-Pass einen Trainer dort.</translation>
    </message>
    <message>
        <source>Body Building</source>
        <translation>Muskelaufbau</translation>
    </message>
    <message>
        <source>Designed for large increases in muscle mass.</source>
        <translation>Für einen kräftigen Zuwachs an Muskelmasse.</translation>
    </message>
    <message>
        <source>Weight Loss</source>
        <translation>Abnehmen</translation>
    </message>
    <message>
        <source>Burn fat and raise your metabolism through exercise.</source>
        <translation>Fett verbrennen und den Stoffwechsel anregen.</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Fitness</translation>
    </message>
    <message>
        <source>Overall weight loss and muscle enhancement.</source>
        <translation>Abnehmen und Muskeln stärken zugleich.</translation>
    </message>
    <message>
        <source>Your own routine</source>
        <translation>Eigenes Programm</translation>
    </message>
    <message>
        <source>Pick today&apos;s exercises yourself.</source>
        <translation>Wähle heute selbst aus.</translation>
    </message>
    <message>
        <source>Choose from the whole exercise catalogue.</source>
        <translation>Wähle aus dem ganzen Übungskatalog.</translation>
    </message>
    <message>
        <source>Scientifically designed workout routines</source>
        <translation>Wissenschaftlich entwickelte Trainingspläne</translation>
    </message>
    <message>
        <source>Please select an exercise option below:</source>
        <translation>Bitte wähle unten ein Trainingsziel:</translation>
    </message>
    <message>
        <source>Did you complete yesterday&apos;s workout?</source>
        <translation>Hast du das gestrige Training geschafft?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>Your workout is being printed...</source>
        <translation>Dein Training wird gedruckt …</translation>
    </message>
    <message>
        <source>Please wait while today&apos;s workout goes to the printer.</source>
        <translation>Bitte warte, während das Training zum Drucker geht.</translation>
    </message>
    <message>
        <source>Printing complete</source>
        <translation>Druck fertig</translation>
    </message>
    <message>
        <source>Take your workout sheet to the gym. Have a great session!</source>
        <translation>Nimm deinen Trainingsplan mit ins Studio. Viel Erfolg!</translation>
    </message>
    <message>
        <source>My Daily Notes</source>
        <translation>Meine Tagesnotizen</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>DRUCKEN</translation>
    </message>
    <message>
        <source>FREE 7 DAY GYM PASS</source>
        <translation>GRATIS 7-TAGE-PASS</translation>
    </message>
    <message>
        <source>Register now and we will find a participating gym near you.</source>
        <translation>Melde dich an, und wir finden ein Partnerstudio in deiner Nähe.</translation>
    </message>
    <message>
        <source>Your e-mail address</source>
        <translation>Deine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Your pass is ready to print in seconds.</source>
        <translation>Dein Pass ist in Sekunden druckbereit.</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>SENDEN</translation>
    </message>
    <message>
        <source>AT THE WRIST</source>
        <translation>AM HANDGELENK</translation>
    </message>
    <message>
        <source>Turn your palm up. Rest the tips of your index and middle fingers on the inside of the wrist, just below the thumb, and press lightly until you feel the beat.</source>
        <translation>Drehe die Handfläche nach oben. Lege Zeige- und Mittelfinger innen aufs Handgelenk, knapp unter dem Daumen, und drücke leicht, bis du den Puls spürst.</translation>
    </message>
    <message>
        <source>AT THE NECK</source>
        <translation>AM HALS</translation>
    </message>
    <message>
        <source>Place two fingers on the side of your neck, in the soft hollow beside the windpipe. Press gently, and never on both sides at once.</source>
        <translation>Lege zwei Finger seitlich an den Hals, in die weiche Mulde neben der Luftröhre. Drücke sanft und nie auf beiden Seiten zugleich.</translation>
    </message>
    <message>
        <source>Calculate Your BPM</source>
        <translation>Puls berechnen</translation>
    </message>
    <message>
        <source>Click CALCULATE, then count every beat for 15 seconds.</source>
        <translation>Klicke auf BERECHNEN und zähle 15 Sekunden jeden Schlag.</translation>
    </message>
    <message>
        <source>CALCULATE</source>
        <translation>BERECHNEN</translation>
    </message>
    <message>
        <source>Quick tips</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Double-click an exercise, or press Enter on it, to swap it for another exercise.</source>
        <translation>Doppelklicke auf eine Übung oder drücke darauf die Eingabetaste, um sie zu tauschen.</translation>
    </message>
    <message>
        <source>Exercise with a personal trainer whenever you can.</source>
        <translation>Trainiere, wann immer es geht, mit einem Personal Trainer.</translation>
    </message>
    <message>
        <source>Rest for one minute between sets.</source>
        <translation>Ruhe zwischen den Sätzen eine Minute.</translation>
    </message>
    <message>
        <source>Stop your workout if you feel any pain.</source>
        <translation>Brich das Training bei Schmerzen ab.</translation>
    </message>
    <message>
        <source>Mail BrawnQuest to a friend from the Email A Friend tab.</source>
        <translation>Empfiehl BrawnQuest per Mail im Reiter „Freund einladen“.</translation>
    </message>
    <message>
        <source>Print a free 7 day gym pass and bring a friend along.</source>
        <translation>Drucke einen Gratis-Pass und nimm einen Freund mit.</translation>
    </message>
    <message>
        <source>Training Zones</source>
        <translation>Trainingszonen</translation>
    </message>
    <message>
        <source>Each zone is a share of your heart-rate reserve: your maximum heart rate minus your resting heart rate. Add that share to your resting rate to get the zone&apos;s pulse.</source>
        <translation>Jede Zone ist ein Anteil deiner Herzfrequenzreserve: Maximalpuls minus Ruhepuls. Addiere diesen Anteil zum Ruhepuls, um den Puls der Zone zu erhalten.</translation>
    </message>
    <message>
        <source>Warm Up</source>
        <translation>Aufwärmen</translation>
    </message>
    <message>
        <source>easy effort, mostly burns fat</source>
        <translation>leicht, verbrennt vor allem Fett</translation>
    </message>
    <message>
        <source>steady effort, burns fat, builds stamina</source>
        <translation>gleichmäßig, verbrennt Fett, stärkt Ausdauer</translation>
    </message>
    <message>
        <source>Aerobic</source>
        <translation>Aerob</translation>
    </message>
    <message>
        <source>strengthens heart and lungs</source>
        <translation>stärkt Herz und Lunge</translation>
    </message>
    <message>
        <source>Anaerobic</source>
        <translation>Anaerob</translation>
    </message>
    <message>
        <source>hard effort for speed and power</source>
        <translation>hart, für Tempo und Kraft</translation>
    </message>
    <message>
        <source>Red Zone</source>
        <translation>Rote Zone</translation>
    </message>
    <message>
        <source>all-out, short bursts only</source>
        <translation>Vollgas, nur kurze Stöße</translation>
    </message>
    <message>
        <source>Maximum heart rate here is 214 - 0.8 x age. Measure your resting rate in the morning, before you get up.</source>
        <translation>Maximalpuls hier: 214 - 0,8 x Alter. Miss den Ruhepuls morgens vor dem Aufstehen.</translation>
    </message>
    <message>
        <source>Terms and conditions</source>
        <translation>Teilnahmebedingungen</translation>
    </message>
    <message>
        <source>Valid at participating gyms only. You must be 18 years of age or older. Not valid for current members or for guests of the club within the last 90 days. A club tour and presentation must be taken. Photo identification, signing of the guest register and a guest release are required. Hours may be restricted. Club rules apply. Some services carry an extra charge. Limit one guest pass per person per year. Not for sale.</source>
        <translation>Nur in Partnerstudios gültig. Ab 18 Jahren. Nicht gültig für Mitglieder oder Gäste des Studios in den letzten 90 Tagen. Eine Führung mit Vorstellung ist Pflicht. Lichtbildausweis, Eintrag ins Gästebuch und Haftungsverzicht sind nötig. Zeiten können begrenzt sein. Es gilt die Hausordnung. Manche Leistungen kosten extra. Ein Gästepass pro Person und Jahr. Unverkäuflich.</translation>
    </message>
    <message>
        <source>Interactive (Internet)</source>
        <translation>Interaktiv (Internet)</translation>
    </message>
    <message>
        <source>Get more out of every workout on the web. Click a link below to open it in your browser.</source>
        <translation>Hol im Web mehr aus jedem Training heraus. Klicke auf einen Link, um ihn im Browser zu öffnen.</translation>
    </message>
    <message>
        <source>Online Exercise Descriptions</source>
        <translation>Übungen online erklärt</translation>
    </message>
    <message>
        <source>How to do every exercise, step by step.</source>
        <translation>Jede Übung Schritt für Schritt.</translation>
    </message>
    <message>
        <source>Health and Fitness Forums</source>
        <translation>Foren zu Gesundheit und Fitness</translation>
    </message>
    <message>
        <source>Ask questions and share your progress.</source>
        <translation>Stelle Fragen und teile deine Fortschritte.</translation>
    </message>
    <message>
        <source>BrawnQuest stays up to date: new tips and exercise guides are added online.</source>
        <translation>BrawnQuest bleibt aktuell: Neue Tipps und Übungsanleitungen kommen online dazu.</translation>
    </message>
    <message>
        <source>Tell your friends about BrawnQuest!</source>
        <translation>Erzähl deinen Freunden von BrawnQuest!</translation>
    </message>
    <message>
        <source>Training is more fun with a friend. Your mail program opens with a message about BrawnQuest ready to send: just add your friends&apos; addresses.</source>
        <translation>Mit Freunden macht Training mehr Spaß. Dein Mailprogramm öffnet sich mit einer fertigen Nachricht über BrawnQuest: Trag nur noch die Adressen ein.</translation>
    </message>
</context>
</TS>
